// The list chooser: the list lines read from the payer's registry, the accepting
// of a line with the globals it sets, and the missing person file, started anew
// or rebuilt from the list's pay file; and the letting go of the chosen list
// when another payer is chosen.
#include "shell/frm_wybor.h"

#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/nazwa_pliku.h"
#include "common/wybrana_osoba.h"
#include "employees/frm_osoba1.h"
#include "payroll/frm_lista.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "shell/frm_moja_firma.h"
#include "shell/frm_trelvin.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

const char kTekstPoczatkowy[] = "Wybierz jedną z list ";

// The places of the list line's parts (see LiniaListy).
constexpr std::size_t kPoczatekSkrotu = 35;
constexpr std::size_t kSzerokoscSkrotu = 8;
constexpr std::size_t kMiejsceGrupy = 46;
constexpr std::size_t kSzerokoscNazwy = 33;

// A short name becomes a file name in the payer's folders: one that is empty or
// could reach outside them is taken as no choice at all.
bool SkrotDozwolony(const std::string& skrot) {
  return !skrot.empty() && CzescNazwyPliku(skrot);
}

// The person record of a pay record. The fields the pay file does not hold are
// written empty, and every rebuilt employee is active, so that the list is
// computed as before; the user marks anyone who has left.
RekordOsoby OsobaZPlacy(const RekordPlacy& placa) {
  RekordOsoby osoba;
  osoba.Poczatek = placa.Poczatek;
  osoba.Nazwisko = placa.Nazwisko;
  osoba.Imie = placa.Imie;
  osoba.Pesel = placa.Pesel;
  osoba.DowodOsobisty = placa.DowodOsobisty;
  osoba.KodUbezpieczenia = placa.KodUbezpieczenia;
  osoba.Grupa = placa.Grupa;
  osoba.Paszport = placa.Paszport;
  osoba.Obywatelstwo = placa.Obywatelstwo;
  osoba.StatusAktywnosci = 1;
  osoba.NumerOsoby = placa.NumerKolejny;
  osoba.Koniec = placa.Koniec;
  return osoba;
}

// Builds the person file of the chosen list anew from its pay file, one record
// per pay record in its order. The copy is written to tymcz.dta and takes the
// file's name only when complete, so a missing or cut pay file leaves no person
// file behind. Errors: 53 no pay file, 76 no folder, 62 a cut pay file.
void OdbudujPlikOsob() {
  std::vector<RekordOsoby> osoby;
  for (const RekordPlacy& placa : CzytajPlace(SciezkaPlikuPlac()))
    osoby.push_back(OsobaZPlacy(placa));
  ZapiszPlikOsob(SciezkaPlikuOsob(), kTymczasowyOsob, osoby);
}

// A list with neither a person nor a pay file is new: its first employee is
// typed on the employee card.
constexpr char kPytanieNowejListy[] =
    "To nowa lista: nie ma jeszcze ani zbioru personalnego, ani płacowego.\nOK – wpisz pierwszą "
    "osobę na karcie pracownika, która się teraz otworzy.\nAnuluj – nie wpisuj teraz; wrócisz "
    "do okna głównego.";

}  // namespace

Frmwybor::Frmwybor() : Form("frmwybor") {
  SetCaption("Wybierz listę");
  CmbWybierz.SetFontName("Courier New");
  CmbWybierz.SetText(kTekstPoczatkowy);
  CmbWybierz.SetToolTipText("Wybierz jedna z list do przetwarzania");
  CmdWybierz.SetCaption("&Akceptuj wybór");
  AddRow({&CmbWybierz});
  AddRow({&CmdWybierz});
  CmdWybierz.Click.Connect([this] { CmdWybierz_Click(); });
  KeyPress.Connect([this](int& KeyAscii) { Form_KeyPress(KeyAscii); });
}

// Escape closes the chooser without a choice, as its close box does.
void Frmwybor::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == platform::vbKeyEscape)
    Unload();
}

// Shows a line for every list of the payer's registry. Without a registry the
// window opens with no lines after a message; other failures end the opening
// with the lines read so far.
void Frmwybor::Form_Load() {
  SkrotPlatnika = platform::Trim(SkrotPlatnika);
  try {
    platform::RecordReader plik(SciezkaRejestruList());
    int liczba = 0;
    while (!plik.Eof()) {
      CmbWybierz.AddItem(LiniaListy(CzytajRekordListy(plik)));
      ++liczba;
    }
    plik.Close();
    LiczbaList = liczba;
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() != platform::err::kFileNotFound)
      return;
    platform::MsgBox("Brak Listy zbiorów", mb::kCritical, "Sprawdz w instalacjach");
  }
  Show();
}

// Accepting closes the chooser in every case but an unchosen list, also when a
// later step fails; the steps after the closing still run. The payroll list
// window, loaded last, shows itself; one still open for the list chosen before
// is closed first, so that its buttons never act on the new list's files,
// after its question about typing: Anuluj keeps the list chosen before, that
// window and the chooser.
void Frmwybor::CmdWybierz_Click() {
  if (!PlatnikWybrany()) {
    Unload();
    return;
  }
  const std::string opisWMocy = OpisListy;
  OpisListy = CmbWybierz.Text();
  if (!ListaWybrana()) {
    platform::MsgBox("Nie wybrana lista pracowników !!", mb::kInformation, "Wybierz liste!");
    return;
  }
  if (frmlista.IsLoaded() && !frmlista->ZapytajPrzedZamknieciem()) {
    OpisListy = opisWMocy;
    return;
  }
  Unload();
  if (frmlista.IsLoaded())
    frmlista->ZamknijPoPytaniu();
  UstawWybranaListe();
  try {
    UstawNumerListy();
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == platform::err::kFileNotFound)
      platform::MsgBox("Brak zbioru Instalacyjnego list -Odbuduj zbiór ", mb::kCritical);
    return;
  }
  SciezkaOsob = SciezkaPlikuOsob();
  try {
    platform::RecordReader(SciezkaOsob).Close();
    frmlista.Get();
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == platform::err::kPathNotFound)
      platform::MsgBox("Brak zbioru lub źle wybrany kalalog! Wybierz prawidłowo ścieżkę dostepu! ",
                       mb::kCritical, "Błąd");
    else if (blad.Number() == platform::err::kFileNotFound)
      BrakPlikuOsob();
  }
}

bool Frmwybor::ListaWybrana() const {
  if (OpisListy.empty() || OpisListy == kTekstPoczatkowy)
    return false;
  return SkrotDozwolony(
      platform::RTrim(platform::Mid(OpisListy, kPoczatekSkrotu, kSzerokoscSkrotu)));
}

void Frmwybor::UstawWybranaListe() {
  frmTrelvin->LbWizytowka.SetCaption(OpisListy);
  NazwaListy = platform::Left(OpisListy, kSzerokoscNazwy);
  SkrotListy = platform::RTrim(platform::Mid(OpisListy, kPoczatekSkrotu, kSzerokoscSkrotu));
  GrupaListy = platform::LCase(platform::Mid(OpisListy, kMiejsceGrupy, 1));
  SciezkaPlac = SciezkaPlikuPlac();
}

// The number of the last registry record of the chosen short name; with none,
// the number stays as it was.
void Frmwybor::UstawNumerListy() {
  for (const RekordListy& lista : CzytajRejestrList()) {
    if (lista.SkrotListy == SkrotListy)
      NumerListy = lista.NumerRekordu;
  }
}

// OK starts a new person file on the employee card; Cancel rebuilds it from the
// list's pay file, after which the user chooses the list again. The question
// names what each of its two buttons does. A new list, without a pay file
// either, has nothing to rebuild from: Cancel then only goes back.
void Frmwybor::BrakPlikuOsob() {
  if (!platform::FileExists(SciezkaPlac)) {
    if (platform::MsgBox(kPytanieNowejListy, mb::kOkCancel, "Nowa lista") !=
        platform::answer::kCancel)
      PokazKarteOsoby(WybranyPracownik());
    return;
  }
  const int odpowiedz = platform::MsgBox(
      "Lista nie ma jeszcze zbioru personalnego pracowników.\nOK – załóż nowy zbiór: pierwszą "
      "osobę wpiszesz na karcie pracownika.\nAnuluj – odbuduj zbiór personalny ze zbioru "
      "płacowego tej listy.",
      mb::kOkCancel, "Brak zbioru personalnego pracowników");
  if (odpowiedz != platform::answer::kCancel) {
    PokazKarteOsoby(WybranyPracownik());
    return;
  }
  platform::MsgBox("Jesli masz zbior płacowy mozesz odbudowac zbior kadrowy.per", mb::kInformation,
                   " Odbudowa zbioru .per");
  try {
    OdbudujPlikOsob();
  } catch (const platform::RuntimeError& blad) {
    if (blad.Number() == platform::err::kFileNotFound)
      platform::MsgBox("Brak zbioru pracowników -Odbuduj zbiór ", mb::kCritical);
  }
}

void PokazWyborListy() {
  frmwybor.Show();
}

void ZamknijWyborListy() {
  frmwybor.Unload();
}

void ZapomnijWybranaListe() {
  NazwaListy.clear();
  SkrotListy.clear();
  NumerListy.clear();
  OpisListy.clear();
  GrupaListy.clear();
  SciezkaOsob.clear();
  SciezkaPlac.clear();
  UstawWybranaOsobe({});
  if (frmTrelvin.IsLoaded())
    frmTrelvin->LbWizytowka.SetCaption("");
}

}  // namespace trelvin
