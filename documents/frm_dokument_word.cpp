// The Word documents window: its opening for the chosen employee, its controls
// and arrangement, the load that keeps that employee and fills the fields from
// the defaults file and his records, and the reactions of the fields.
#include "documents/frm_dokument_word.h"

#include <vector>

#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/lista_okna.h"
#include "common/nazwa_pliku.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/ulamek_etatu.h"
#include "common/wybrana_osoba.h"
#include "documents/frm_rtf_edycja.h"
#include "documents/sesja_dokumentow.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text.h"
#include "records/rekord_kadr.h"
#include "records/rekord_placy.h"

namespace trelvin {
namespace {

constexpr char kCzasNieokreslony[] = "na czas nieokreślony";
constexpr char kCzasOkreslony[] = "na czas określony";
constexpr char kWyborDokumentu[] = "Wybór dokumentu";
constexpr long kNiebieski = 0xFF0000;

constexpr const char* kDokumenty[] = {"Umowa o prace",
                                      "Aneks umowy o prace",
                                      "Świadectwo pracy",
                                      "Rp7",
                                      "E 101 PL",
                                      "Zlecenie",
                                      "Angaż",
                                      "Dodatek trudnościowy",
                                      "Skierowanie na badania",
                                      "Zaświadczenie o zatrudnieniu"};

std::string Okreslenie(const std::string& koniecUmowy) {
  return koniecUmowy.empty() ? kCzasNieokreslony : kCzasOkreslony;
}

std::string KwotaPola(double kwota) {
  return platform::Format(kwota, "#####0.00");
}

}  // namespace

void PokazDokumentyWord(const ListaOkna& lista) {
  if (frmDokumentWord.IsLoaded() &&
      !TenSamPracownik(frmDokumentWord->Pracownik(), WybranyPracownikDokumentu(lista.dataListy)))
    frmDokumentWord.Unload();
  OtworzDlaPracownika({WybranaOsobaZeStanu(), lista}, [] { frmDokumentWord.Show(); });
}

FrmDokumentWord::FrmDokumentWord() : OknoZeZmianami("frmDokumentWord") {
  UstawKontrolki();
  UlozOkno();
  PolaczZdarzenia();
  SledzZmiany({&cmbWyborDokumentu});
}

void FrmDokumentWord::UstawKontrolki() {
  SetCaption("Edycja dokumentu kadrowego w formacie RTF");
  lbOpisKierownika.SetCaption("1.Imie i nazwisko  zawierającego umowe");
  lbOpisZastepcy.SetCaption("2.Imie i nazwisko zawierającego umowe");
  cmdZapiszDane.SetCaption("Zapisz &Dane");
  lbOpisSciezki.SetCaption("Program otwierający dokumenty (puste: edytor tekstu pulpitu)");
  cmbWyborDokumentu.SetText(kWyborDokumentu);
  for (const char* dokument : kDokumenty)
    cmbWyborDokumentu.AddItem(dokument);
  lbOpisPracownika.SetCaption("dla pracownika");
  lbOpisAdresu.SetCaption("adres");
  lbStanowisko.SetCaption("Proponowane stanowisko");
  lbObowiazki.SetCaption("Proponowane obowiązki");
  lbOd.SetCaption("Czas trwania umowy       od");
  lbDo.SetCaption("do");
  lbOkreslenie.SetCaption(kCzasNieokreslony);
  lbEtat.SetCaption("Etat");
  lbUkosnik.SetCaption("/");
  lbGodzin.SetCaption("Godzin /tydzień");
  lbPlaca.SetCaption("Proponowana płaca ");
  lbWaluta.SetCaption("Waluta");
  cmbWaluta.AddItem("zł PLN");
  cmbWaluta.AddItem("EURO");
  cmbWaluta.SetText("zł PLN");
  lbFunkcyjny.SetCaption("Dodatek funkcyjny");
  chkPouczenie.SetCaption("Oświadczenie o otrzymaniu umowy");
  chkKonkurencja.SetCaption("Zakaz konkurencji");
  lbPoczatek.SetCaption("Data rozpoczęcia pracy");
  lbDataUmowy.SetCaption("Data umowy dd/mm/RRRR");
  lbPodwyzka.SetCaption("lub data podwyżki do angażu");
  CmdPodgladnij.SetCaption("&Podglad dokumentów");
  CmdEdycja.SetCaption("&Wykonaj dokument");
  CmdZapiszDokument.SetCaption("&Zapisz dokument");
  cmdKoniec.SetCaption("&Koniec");
  lbCzekaj.SetVisible(false);
  lbCzekaj.SetForeColor(kNiebieski);
  lbUwaga.SetCaption(
      "Uwaga ! Dokumenty są zapisywane jako pliki RTF w folderze Dokumenty płatnika i otwierane "
      "w edytorze tekstu pulpitu albo w programie wpisanym powyżej");
}

void FrmDokumentWord::UlozOkno() {
  using platform::Labelled;
  AddRow({&lbOpisPracownika, &lbPracownik});
  AddRow({&lbOpisAdresu, &lbAdres});
  AddRow({Labelled(lbOpisKierownika, txtKierownik), Labelled(lbOpisZastepcy, txtzastepca)});
  AddRow({&cmbWyborDokumentu, Labelled(lbOpisSciezki, txtsciezkadoword), &cmdZapiszDane});
  AddRow({Labelled(lbStanowisko, txtstanowisko), Labelled(lbObowiazki, txtobowiazki)});
  AddRow({Labelled(lbOd, txtOd), Labelled(lbDo, txtDo), &lbOkreslenie});
  AddRow(
      {Labelled(lbEtat, txtEtat1), &lbUkosnik, &txtEtat2, Labelled(lbGodzin, txtGodzinTygodniowo)});
  AddRow({Labelled(lbPlaca, txtPlaca), Labelled(lbWaluta, cmbWaluta),
          Labelled(lbFunkcyjny, txtFunkcyjny)});
  AddRow({&chkPouczenie, &chkKonkurencja});
  AddRow({Labelled(lbPoczatek, txtPoczatek), Labelled(lbDataUmowy, txtDataUmowy), &lbPodwyzka});
  AddRow({&CmdPodgladnij, &CmdEdycja, &CmdZapiszDokument, &cmdKoniec});
  AddRow({&lbCzekaj});
  AddRow({&lbUwaga});
}

void FrmDokumentWord::PolaczZdarzenia() {
  cmbWyborDokumentu.Click.Connect([this] { cmbWyborDokumentu_Click(); });
  txtDo.Change.Connect([this] { txtDo_Change(); });
  CmdEdycja.Click.Connect([this] { CmdEdycja_Click(); });
  CmdZapiszDokument.Click.Connect([this] { CmdZapiszDokument_Click(); });
  CmdPodgladnij.Click.Connect([this] { CmdPodgladnij_Click(); });
  cmdZapiszDane.Click.Connect([this] { cmdZapiszDane_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

// The chosen employee is taken once, here, at the list date of the window that
// opens this one: a later choice in another window or a later list date does
// not change whom the window's documents are about or how they are dated. The
// defaults file
// first: a payer without one gets it now, with its surname, and the window is
// filled from those empty defaults. Then the employee's personal, personnel and
// pay records, each filling what it holds; a missing file ends the load
// silently with the fields filled so far. The defaults' short name is not
// taken: a copied or stale file would send every later path of the program
// into another payer's folder.
void FrmDokumentWord::Form_Load() {
  const Wczytanie wczytanie(*this);
  CmdZapiszDokument.SetVisible(false);
  pracownik_ = WybranyPracownikDokumentu(PracownikDoWczytania().dataListy);
  lbPracownik.SetCaption(pracownik_.Nazwisko + " " + pracownik_.Imie + " " + pracownik_.Id);
  sesjaDokumentow.DokumentZrobiony = false;
  try {
    if (!platform::FileExists(SciezkaDanychK()))
      ZapiszDaneK(SciezkaDanychK(),
                  DaneK{.SkrotPlatnika = SkrotPlatnika, .NazwiskoPlatnika = NazwiskoPlatnika});
    const DaneK dane = CzytajDaneK(SciezkaDanychK());
    NazwiskoPlatnika = dane.NazwiskoPlatnika;
    txtKierownik.SetText(dane.Kierownik);
    txtzastepca.SetText(dane.Zastepca);
    txtsciezkadoword.SetText(dane.SciezkaDoWord);
    WczytajOsobe(dane);
    WczytajKadry(dane);
    WczytajPlace();
  } catch (const platform::RuntimeError&) {
  }
}

void FrmDokumentWord::WczytajOsobe(const DaneK& dane) {
  SprawdzCzescSciezki(ZwyklaNazwa(pracownik_.SkrotListy));
  pracownik_.Osoba = ZnajdzRekordPracownika<RekordOsoby>(SciezkaWFolderzeOsob(pracownik_.ListaOsob),
                                                         CzytajRekordOsoby,
                                                         RegulaKlucza::kZeroLubPuste, pracownik_);
  if (!pracownik_.Osoba)
    return;
  const RekordOsoby& osoba = *pracownik_.Osoba;
  lbAdres.SetCaption(osoba.Kod + " " + osoba.Poczta + " " + osoba.Miejscowosc + " " + osoba.Ulica +
                     " " + osoba.NrDomu);
  txtEtat1.SetText(platform::Left(osoba.Etat, 3));
  txtEtat2.SetText(platform::Right(osoba.Etat, 3));
  txtFunkcyjny.SetText(dane.Funkcyjny);
  txtDo_Change();
  txtPlaca.SetText(dane.Placa);
  txtPoczatek.SetText(dane.Poczatek);
  txtGodzinTygodniowo.SetText(dane.GodzinTygodniowo);
  txtDataUmowy.SetText(pracownik_.DataListy);
}

void FrmDokumentWord::WczytajKadry(const DaneK& dane) {
  const std::optional<RekordKadr> kadry =
      ZnajdzRekordPracownika<RekordKadr>(SciezkaPlikuKadr(pracownik_.SkrotListy), CzytajRekordKadr,
                                         RegulaKlucza::kZeroLubPuste, pracownik_);
  if (!kadry)
    return;
  txtPoczatek.SetText(kadry->PracaAktualnaOd);
  txtstanowisko.SetText(kadry->Stanowisko);
  txtobowiazki.SetText(kadry->ZawodWykonywany);
  txtOd.SetText(kadry->PracaAktualnaOd);
  txtDo.SetText(dane.Do);
  txtFunkcyjny.SetText(dane.Funkcyjny);
  txtDo_Change();
  txtGodzinTygodniowo.SetText(dane.GodzinTygodniowo);
}

void FrmDokumentWord::WczytajPlace() {
  const std::optional<RekordPlacy> placa = ZnajdzRekordPracownika<RekordPlacy>(
      SciezkaPlikuPlac(pracownik_.SkrotListy), CzytajRekordPlacy, RegulaKlucza::kPelna, pracownik_);
  if (!placa)
    return;
  txtPlaca.SetText(KwotaPola(placa->Zasadnicza));
  txtFunkcyjny.SetText(KwotaPola(placa->Funkcyjny));
}

void FrmDokumentWord::txtDo_Change() {
  lbOkreslenie.SetCaption(Okreslenie(txtDo.Text()));
}

// Three letters are made in the RTF editor, which an open one only brings to
// the front with its letter. A civil-law contract has no working time,
// allowance or position: their fields go until the window is loaded anew.
void FrmDokumentWord::cmbWyborDokumentu_Click() {
  const std::string wybor = cmbWyborDokumentu.Text();
  if (wybor == "Dodatek trudnościowy" || wybor == "Angaż" ||
      wybor == "Zaświadczenie o zatrudnieniu")
    frmRTFEdycja.Show();
  if (wybor != "Zlecenie")
    return;
  for (platform::Control* pole : std::initializer_list<platform::Control*>{
           &txtEtat1, &txtEtat2, &txtFunkcyjny, &txtGodzinTygodniowo, &txtstanowisko,
           &chkKonkurencja, &chkPouczenie, &lbEtat, &lbGodzin, &lbFunkcyjny, &lbStanowisko})
    pole->SetVisible(false);
}

bool FrmDokumentWord::LiczbyPoprawne() const {
  std::vector<PoleLiczby> liczby;
  for (const auto* pole : {&txtPlaca, &txtFunkcyjny}) {
    const platform::Label& opis = pole == &txtPlaca ? lbPlaca : lbFunkcyjny;
    if (pole->Visible())
      liczby.push_back(PoleKwoty(opis.Caption(), pole->Text()));
  }
  if (txtGodzinTygodniowo.Visible())
    liczby.push_back({.etykieta = lbGodzin.Caption(),
                      .tekst = txtGodzinTygodniowo.Text(),
                      .najwieksza = 7 * kNajwiecejGodzinDoby,
                      .rodzaj = RodzajLiczby::kGodziny});
  if (!LiczbyWpisanePoprawne(liczby))
    return false;
  const bool etatWpisany =
      !platform::Trim(txtEtat1.Text()).empty() || !platform::Trim(txtEtat2.Text()).empty();
  return !txtEtat1.Visible() || !etatWpisany ||
         EtatWpisanyPoprawny(lbEtat.Caption(), txtEtat1.Text(), txtEtat2.Text());
}

// The button stays: the next document can be made at once.
void FrmDokumentWord::OznaczDokumentGotowy() {
  lbCzekaj.SetForeColor(kNiebieski);
  lbCzekaj.SetCaption(kDokumentGotowy);
}

void FrmDokumentWord::cmdKoniec_Click() {
  Unload();
}

}  // namespace trelvin
