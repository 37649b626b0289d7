// The payroll list window: its controls, the loading that reads the rates of the
// list year, the list registry and the person file, the choice of an employee in
// the list, and the buttons that start the other windows and the monthly runs.
#include "payroll/frm_lista.h"

#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/okna.h"
#include "common/pracownik_okna.h"
#include "common/sciezki.h"
#include "common/wybrana_osoba.h"
#include "common/wydruki.h"
#include "payroll/kalibracja.h"
#include "payroll/utworz_kartoteke.h"
#include "payroll/zerowanie.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"
#include "records/rekord_stawek.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

// The columns of an employee's line (counted from 1), which the click on a line
// reads back. The key column shows the first 11 characters of a longer passport
// number; the click takes the whole key from the row's own list.
constexpr std::size_t kSzerokoscNumeru = 3;
constexpr std::size_t kPoczatekNazwiska = 5;
constexpr std::size_t kSzerokoscNazwiska = 25;
constexpr std::size_t kPoczatekImienia = 31;
constexpr std::size_t kSzerokoscImienia = 20;
constexpr std::size_t kPoczatekKlucza = 56;
constexpr std::size_t kSzerokoscKlucza = 11;
constexpr std::size_t kSzerokoscKodu = 6;

// The steps of the loading, as its error box numbers them.
enum KrokWczytania {
  kKrokData = 1,
  kKrokTytulyGodzin = 2,
  kKrokStawki = 3,
  kKrokTytul = 5,
  kKrokRejestrList = 6,
  kKrokOsoby = 7,
  kKrokLiczbaOsob = 8,
  kKrokPokazanie = 9,
};

// The seven kinds of overtime hours, the row titles of the hours page, with an
// empty row between two kinds.
const char kTytulyGodzin[] =
    "Planowane \r\rZastępcze\r\rIndywidualne\r\rNocne 15%\r\rBiblioteka\r\r"
    "Dowóz dzieci\r\rInne";

std::string LiniaOsoby(int numer, const RekordOsoby& osoba, const std::string& klucz) {
  return platform::PadLeft(std::to_string(numer), kSzerokoscNumeru) + "." +
         platform::PadRight(osoba.Nazwisko, kSzerokoscNazwiska) + " " +
         platform::PadRight(osoba.Imie, kSzerokoscImienia) + " " +
         (osoba.StatusAktywnosci == 1 ? "Tak" : "Nie") + " " +
         platform::PadRight(klucz, kSzerokoscKlucza) + " " +
         platform::PadRight(osoba.KodUbezpieczenia, kSzerokoscKodu);
}

}  // namespace

Frmlista::Frmlista() : OknoZeZmianami("frmlista") {
  lbOpisDaty.SetCaption("Data listy");
  Lblista.SetCaption(
      "Nr.   Nazwisko                                         Imie                                "
      "     Status        Pesel              Kod Ubezpieczenia");
  lstlista.SetFontName("Courier New");
  ProgressBar1.SetVisible(false);
  UstawPrzyciski();
  UstawZakladki();
  zakladki_ = StronyListy().UtworzZakladkiListDodatkowych(*this);

  AddRow({&lbOpisDaty, &lbDatalistyk});
  AddRow({&Lblista});
  AddRow({&lstlista});
  AddRow({&ProgressBar1});
  AddRow({&cmdDodajOsobe, &cmdWybrane, &cmdSortujZbior, &cmdUsun});
  AddRow({&CmdZerowanie, &Label91, &CmdSol1, &Label8, &cmdKartoteka});
  AddRow({&cmdDrukListy, &CmdPaski, &CmdDruZasilkow, &cmdPodglad, &koniecH});
  AddRow({&TabStrip1});
  AddPages({&Frame1, &Frame2, &Frame3, &Frame4, &Frame5});

  lstlista.Click.Connect([this] { lstlista_Click(); });
  cmdDodajOsobe.Click.Connect([this] { cmdDodajOsobe_Click(); });
  cmdWybrane.Click.Connect([this] { cmdWybrane_Click(); });
  cmdSortujZbior.Click.Connect([this] { cmdSortujZbior_Click(); });
  CmdZerowanie.Click.Connect([this] { CmdZerowanie_Click(); });
  cmdUsun.Click.Connect([this] { cmdUsun_Click(); });
  CmdSol1.Click.Connect([this] { CmdSol1_Click(); });
  cmdKartoteka.Click.Connect([this] { cmdKartoteka_Click(); });
  cmdDrukListy.Click.Connect([this] { cmdDrukListy_Click(); });
  CmdPaski.Click.Connect([this] { CmdPaski_Click(); });
  CmdDruZasilkow.Click.Connect([this] { CmdDruZasilkow_Click(); });
  cmdPodglad.Click.Connect([this] { cmdPodglad_Click(); });
  cmdPodgladGodzin.Click.Connect([this] { cmdPodgladGodzin_Click(); });
  koniecH.Click.Connect([this] { koniecH_Click(); });
  TabStrip1.Click.Connect([this] { TabStrip1_Click(); });
  SledzZmiany();
}

// The buttons' captions and tooltips. Alt+W is each page's "Wylicz", so the
// chosen employee's card has Alt+R.
void Frmlista::UstawPrzyciski() {
  cmdDodajOsobe.SetCaption("Dodaj &Osobę");
  cmdWybrane.SetCaption("Pokaż Wyb&rane");
  cmdWybrane.SetToolTipText("Dostęp do szczegółowych danych pracownika");
  cmdSortujZbior.SetCaption("&Sortuj zbiór");
  CmdZerowanie.SetCaption("&Zerowanie");
  CmdZerowanie.SetToolTipText(
      "Odliczenie wypłaconych rat z kas i ulg , zerowanie chorobowych i suma zarobków od 01.01 ");
  cmdUsun.SetCaption("&Usuń osobę");
  CmdSol1.SetCaption("Kalibracja &Bazy(np Po zmianie nazwiska)");
  CmdSol1.SetToolTipText(
      "Usuwa podwójne i zbędne wpisy w bazie płacowej informuje o braku zbioru płacowego");
  cmdKartoteka.SetCaption("Utwórz kar&Totekę");
  cmdKartoteka.SetToolTipText("Wykonuje kartotekę z aktualnego miesiąca");
  cmdDrukListy.SetCaption("&Druk listy płac");
  CmdPaski.SetCaption("p&Aski");
  CmdPaski.SetToolTipText("Drukowanie pasków dla pracowników");
  CmdDruZasilkow.SetCaption("Druk&ChrobZUS");
  CmdDruZasilkow.SetToolTipText("Drukowanie Zasiłków wypłacanych  przez ZUS");
  cmdPodglad.SetCaption("&Podglad listy");
  cmdPodglad.SetToolTipText("Podgląd kompletnej listy płac po wykonaniu kartoteki");
  koniecH.SetCaption("  &Koniec");
}

// The five pages of the additional lists, one frame each; the pages' controls,
// their rows and their filling on a click belong to the additional lists.
void Frmlista::UstawZakladki() {
  TabStrip1.AddTab("&Godziny", "Godziny Nadliczbowe");
  TabStrip1.AddTab("Dodatk&i", "Lista Dodatkowa");
  TabStrip1.AddTab("&Trzynastka", "Trzynasta pensja");
  TabStrip1.AddTab("&Jubileusze", "Nagroda jubileuszowa");
  TabStrip1.AddTab("&Świadczenia Urlopowe", "Za Urlop");
  Frame1.SetCaption("Godziny Nadliczbowe");
  Frame2.SetCaption("Dodatkowe");
  Frame3.SetCaption(" Trzynastka");
  Frame4.SetCaption("Jubileusze");
  Frame5.SetCaption("Świadczenia Urlopowe");
  cmdPodgladGodzin.SetCaption("&Przegladaj godziny");
}

// Reads what the list's work needs into the shared variables and lists every
// employee of the person file; then the chooser closes and the window shows.
// The window works on the list and list date its opener hands on, else the
// current ones; until a line is clicked, for the employee it was opened for. The
// rates are the list year's record, or the file's last when the year has none,
// the dues percentages among them (Solidarnosc and ZwiazekZawodowy). A failure
// shows its step and ends the loading with the window hidden.
void Frmlista::Form_Load() {
  int krok = kKrokData;
  wybrana_ = PracownikDoWczytania();
  try {
    lbDatalistyk.SetCaption(wybrana_.dataListy);
    for (platform::Frame* strona : {&Frame5, &Frame4, &Frame2, &Frame1, &Frame3})
      strona->SetVisible(false);
    krok = kKrokTytulyGodzin;
    Label3.SetCaption(kTytulyGodzin);
    krok = kKrokStawki;
    SciezkaDane = SciezkaPlikuStawek();
    // The list year's administrator signs the window's printouts; a year
    // without rates is refused by each step of the window.
    PostawAdministratoraRoku(SciezkaDane, wybrana_.Rok());
    krok = kKrokTytul;
    SetCaption("Lista pracowników " + wybrana_.opisListy);
    krok = kKrokRejestrList;
    WczytajRejestrList();
    krok = kKrokOsoby;
    const int liczba = WczytajOsoby();
    krok = kKrokLiczbaOsob;
    LiczbaOsob = liczba;
    LiczbaWierszy = liczba;
    krok = kKrokPokazanie;
    Okna().ZamknijWyborListy();
    Show();
  } catch (const platform::RuntimeError& blad) {
    ZglosBladWczytania(blad.Number(), krok);
  }
}

// The names, code and number are read back from the line's fixed columns, the
// whole key from the row's own list. The clicked employee becomes this window's
// and the shared chosen one, for the windows opened next; the selected page
// then shows his line, once typing on the pages is offered.
void Frmlista::lstlista_Click() {
  const int indeks = lstlista.ListIndex();
  if (indeks < 0 || indeks >= static_cast<int>(klucze_.size()) || !ZapytajOZmiany())
    return;
  const std::string linia = lstlista.List(indeks);
  wybrana_.nazwisko = platform::RTrim(platform::Mid(linia, kPoczatekNazwiska, kSzerokoscNazwiska));
  wybrana_.imie = platform::RTrim(platform::Mid(linia, kPoczatekImienia, kSzerokoscImienia));
  wybrana_.klucz = klucze_[static_cast<std::size_t>(indeks)];
  wybrana_.kodUbezpieczenia = platform::Right(linia, kSzerokoscKodu);
  wybrana_.numer = platform::CLng(platform::Val(platform::Left(linia, kSzerokoscNumeru)));
  UstawWybranaOsobe(wybrana_);
  const Wczytanie wczytanie(*this);
  zakladki_->PoWyborzeOsoby();
}

// The clicked tab's page shows the chosen employee's line, once typing on the
// page shown until now is offered.
void Frmlista::TabStrip1_Click() {
  if (!ZapytajOZmiany())
    return;
  const Wczytanie wczytanie(*this);
  zakladki_->PoKliknieciuZakladki();
}

void Frmlista::ZapiszZmianyOkna() {
  zakladki_->ZapiszWidocznaStrone();
}

// The card recognises a new employee by the surname "Nowe"; it closes this
// window while it is open. It adds him to this window's list.
void Frmlista::cmdDodajOsobe_Click() {
  TrybNowejOsoby = "N";
  PracownikOkna nowa = wybrana_;
  nowa.nazwisko = "Nowe";
  nowa.imie = "Nowe";
  nowa.klucz = "00000000000";
  nowa.kodUbezpieczenia = "011000";
  Okna().PokazKarteOsoby(nowa);
}

// The card opens for this window's employee on this window's list at its list
// date: the monthly runs and the other windows may have set the shared chosen
// employee since the click, and the main window's list date may have moved.
void Frmlista::cmdWybrane_Click() {
  Okna().PokazKarteOsoby(wybrana_);
}

// The ordering window shows this window again, read anew, when it closes.
// This window closes first, after its question about typing.
void Frmlista::cmdSortujZbior_Click() {
  const PracownikOkna lista = wybrana_;
  Unload();
  if (!IsLoaded())
    Okna().PokazPorzadkowanieOsob(lista);
}

void Frmlista::CmdZerowanie_Click() {
  Zerowanie(wybrana_, Label91, ProgressBar1);
}

void Frmlista::CmdSol1_Click() {
  KalibracjaBazy(wybrana_, Label8, ProgressBar1);
}

void Frmlista::cmdKartoteka_Click() {
  UtworzKartoteke(wybrana_);
}

// The printouts and the preview take the list and list date this window was
// opened at, whatever the main window's list date says meanwhile.
void Frmlista::cmdDrukListy_Click() {
  Wydruki().DrukujListePlacPoPytaniu(wybrana_);
}

// The hours list window shows itself as it loads, for this window's list at
// its list date.
void Frmlista::cmdPodgladGodzin_Click() {
  Okna().PokazPodgladGodzin(wybrana_);
}

void Frmlista::CmdPaski_Click() {
  Wydruki().DrukujPaskiPoPytaniu(wybrana_);
}

void Frmlista::CmdDruZasilkow_Click() {
  Wydruki().DrukujZasilkiZUSPoPytaniu(wybrana_);
}

// The preview stays open beside this window.
void Frmlista::cmdPodglad_Click() {
  Okna().PokazPodgladWydruku(wybrana_);
}

void Frmlista::koniecH_Click() {
  Unload();
  if (!IsLoaded())
    Okna().PokazOknoGlowne();
}

// ZestawZUS takes the registry's last line; the list's group letter comes from
// the line of the list's name.
void Frmlista::WczytajRejestrList() {
  for (const RekordListy& lista : CzytajRejestrList()) {
    if (platform::RTrim(lista.NazwaListy) == platform::RTrim(wybrana_.nazwaListy))
      GrupaOtwartejListy = lista.Grupa;
  }
}

// One line for every employee, active or not, in file order, and each line's
// whole key beside it. Returns how many were listed.
int Frmlista::WczytajOsoby() {
  std::vector<RekordOsoby> osoby = CzytajOsoby(wybrana_.sciezkaOsob, RegulaKlucza::kZeroLubPuste);
  klucze_.clear();
  int numer = 0;
  for (RekordOsoby& osoba : osoby) {
    klucze_.push_back(KluczOsoby(osoba, RegulaKlucza::kZeroLubPuste));
    lstlista.AddItem(LiniaOsoby(++numer, osoba, klucze_.back()));
  }
  return numer;
}

// The lines read anew from the window's person file after a change of it; the
// counts follow, as at the load.
void Frmlista::WczytajOsobyOdNowa() {
  lstlista.Clear();
  const int liczba = WczytajOsoby();
  LiczbaOsob = liczba;
  LiczbaWierszy = liczba;
}

// A missing rates folder is made, so that the rates window can make the file.
void Frmlista::ZglosBladWczytania(int numerBledu, int krok) {
  platform::MsgBox("Błąd " + std::to_string(numerBledu) + " wlinii " + std::to_string(krok));
  if (krok == kKrokStawki && numerBledu == platform::err::kPathNotFound) {
    try {
      platform::MkDir(FolderWspolny());
    } catch (const platform::RuntimeError&) {
    }
    platform::MsgBox("Brak zbioru danych ! Wybierz> Instalacyjne>Stawki  ", mb::kCritical, "Błąd");
    return;
  }
  ObsluzBlad(numerBledu);
}

}  // namespace trelvin
