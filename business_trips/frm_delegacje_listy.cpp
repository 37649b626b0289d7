// The trip register window's load in its order, the one procedure that lists a
// month's trips for the load, "&Wszystkie" and the choice of an employee, the
// employee list, and the clicks in the two lists.
#include <filesystem>
#include <string>

#include "business_trips/frm_delegacje.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/miesiac_okna.h"
#include "common/sciezki.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "records/licznik_delegacji.h"
#include "records/rekord_diety.h"
#include "records/rekord_listy.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

struct Kolumna {
  const char* tytul;
  double szerokosc;
};

constexpr Kolumna kTytulyPracownikow[] = {{"Nr  ", 500},
                                          {"Nazwisko pracownika", 2000},
                                          {"Imie               ", 2000},
                                          {"Pesel    ", 1100}};
constexpr Kolumna kTytulyDelegacji[] = {
    {"NrDel", 600}, {"Nazwisko", 1800}, {"DataW", 900}, {"MiejscowośćP", 1800}, {"Kwota D", 900}};
constexpr Kolumna kTytulyPozycji[] = {
    {"NrDel", 600},    {"MiejscowośćW", 1500}, {"DataW   ", 900},
    {"GodzW  ", 600},  {"MiejscowoścP", 1500}, {"DataP   ", 900},
    {"GodzP   ", 600}, {"RazemGodz", 800},     {"Kraj", 1100},
    {"Waluta", 600},   {"Stawka", 600},        {"Kwota", 700},
    {"KursWal", 600},  {"WartoscPLN", 900},    {"IloscDiet", platform::flex::kDefaultColWidth}};

template <std::size_t N>
void UstawSiatke(platform::MSFlexGrid& siatka, const Kolumna (&kolumny)[N]) {
  siatka.SetRows(1);
  siatka.SetCols(static_cast<int>(N));
  for (int k = 0; k < static_cast<int>(N); ++k) {
    siatka.SetColWidth(k, kolumny[k].szerokosc);
    siatka.SetTextMatrix(0, k, kolumny[k].tytul);
  }
}

// The load's steps, shown with a failure that has no message of its own.
constexpr int kKrokNumeracji = 5;
constexpr int kKrokListy = 6;
constexpr int kKrokKrajow = 7;
constexpr int kKrokPracownikow = 8;

constexpr char kZawartoscTabeliDiet[] =
    "Zbiór diet za dobę podróży zagranicznej: w każdym wierszu kraj, waluta, dieta za dobę "
    "i limit za nocleg, np. \"Niemcy\",\"EUR\",49,150. Bez niego w polach kraju i waluty są "
    "tylko ich stałe pozycje.";
constexpr char kZawartoscRejestru[] = "Rejestr list płac płatnika (Instalacja list płac).";

// "marzec,2007" for a trip date in March 2007; nothing for no date.
std::string MiesiacDelegacji(const std::string& dataDelegacji) {
  const std::optional<platform::Date> data = platform::ParseDateText(dataDelegacji);
  if (!data)
    return "";
  return platform::Format(*data, "mmmm,yyyy");
}

}  // namespace

void FrmDelegacje::Form_Load() {
  const Wczytanie wczytanie(*this);
  miesiac_ = BiezacyMiesiac();
  if (const std::optional<platform::Date> data = platform::ParseDateText(miesiac_.dataListy))
    MonthView2.SetValue(*data);
  MonthView2.SetVisible(false);
  cmdZapiszPozycje.SetEnabled(false);
  LbOgolem.SetCaption("Do wypłaty");
  TrybEdycjiDelegacji = 0;
  txtDataDel.SetText(miesiac_.dataListy);
  UstawSiatki();
  NowyWpisOdcinka();
  LbNazwisko.SetCaption("");
  lbImie.SetCaption("");
  if (!WczytajNumeracje())
    return;
  WypiszDelegacje(std::nullopt);
  txtNrDel.SetText(std::to_string(OstatniNumerDelegacji + 1));
  if (WczytajKraje())
    WczytajPracownikow();
}

void FrmDelegacje::UstawSiatki() {
  UstawSiatke(MSFlexGrid1, kTytulyPracownikow);
  UstawSiatke(MSFlexGrid2, kTytulyDelegacji);
  UstawSiatke(MSFlexGrid3, kTytulyPozycji);
}

// A missing trip folder and numbering file are made here, so that the lists
// and the next number hold in this same opening.
bool FrmDelegacje::WczytajNumeracje() {
  try {
    if (const std::optional<OkresDelegacji> okres = OkresZDaty(txtDataDel.Text()))
      ZalozLicznikDelegacji(*okres);
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), kKrokNumeracji);
    return false;
  }
  return true;
}

void FrmDelegacje::WypiszDelegacje(const std::optional<std::string>& nazwisko) {
  WyczyscListeDelegacji();
  okresListy_ = OkresZDaty(txtDataDel.Text());
  miesiacListy_ = MiesiacDelegacji(txtDataDel.Text());
  Label2.SetCaption("Delegacje " + miesiacListy_);
  try {
    OstatniNumerDelegacji = okresListy_ ? OstatniNumerMiesiaca(*okresListy_) : 0;
    for (long numer = 1; numer <= OstatniNumerDelegacji; ++numer) {
      const std::string sciezka = SciezkaDelegacji(numer, *okresListy_);
      if (!platform::FileExists(sciezka))
        continue;
      const Delegacja d = CzytajDelegacje(sciezka);
      const NaglowekDelegacji& n = d.naglowek;
      KwotaRyczaltu = n.Ryczalt;
      KwotaDiet = n.Diety;
      KwotaNoclegow = n.Noclegi;
      KwotaInnychWydatkow = n.InneWydatki;
      if (nazwisko && n.Nazwisko != *nazwisko)
        continue;
      DopiszWierszDelegacji(n.NumerDelegacji.Text(), n.Nazwisko,
                            d.pozycje.empty() ? nullptr : &d.pozycje.back(), n.Kwota());
    }
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), kKrokListy);
  }
  PokazRazemMiesieczne();
}

void FrmDelegacje::WyczyscListeDelegacji() {
  MSFlexGrid2.SetRows(1);
  MSFlexGrid2.SetCols(static_cast<int>(std::size(kTytulyDelegacji)));
  kwotyListy_.clear();
  PokazRazemMiesieczne();
}

void FrmDelegacje::DopiszWierszDelegacji(const std::string& numer, const std::string& nazwisko,
                                         const PozycjaDelegacji* ostatnia, double kwota) {
  const std::string dataW = ostatnia ? ostatnia->DataWyjazdu : "";
  const std::string miejscowoscP = ostatnia ? ostatnia->MiejscowoscPrzyjazdu : "";
  MSFlexGrid2.AddItem(numer + "\t" + nazwisko + "\t" + dataW + "\t" + miejscowoscP + "\t" +
                      platform::CStr(kwota));
  kwotyListy_.push_back(kwota);
}

void FrmDelegacje::PokazRazemMiesieczne() {
  if (kwotyListy_.empty()) {
    lbRazemMiesieczne.SetCaption("");
    return;
  }
  double razem = 0;
  for (double kwota : kwotyListy_)
    razem += kwota;
  lbRazemMiesieczne.SetCaption(platform::CStr(razem));
}

bool FrmDelegacje::WierszDanychListy(int wiersz) const {
  return wiersz >= 1 && wiersz < MSFlexGrid2.Rows();
}

// A missing table leaves the country boxes with their own lists; the employees
// are still listed.
bool FrmDelegacje::WczytajKraje() {
  try {
    for (const RekordDiety& r : CzytajTabeleDiet(SciezkaTabeliDiet())) {
      cmbKraj.AddItem(TekstPozycjiDiety(r.Kraj));
      cmbWaluta.AddItem(TekstPozycjiDiety(r.Waluta));
      cmbStawka.AddItem(TekstPozycjiDiety(r.Dieta));
      cmbNocleg.AddItem(TekstPozycjiDiety(r.Nocleg));
    }
  } catch (const platform::RuntimeError& e) {
    if (!BrakPliku(e.Number())) {
      PokazBladWLinii(e.Number(), kKrokKrajow);
      return false;
    }
    PokazBrakZbioru(SciezkaTabeliDiet(), kZawartoscTabeliDiet);
  }
  return true;
}

void FrmDelegacje::PokazBrakZbioru(const std::string& sciezka, const std::string& zawartosc) {
  const std::filesystem::path plik = platform::LinuxPath(sciezka);
  const std::filesystem::path folder = plik.parent_path();
  const std::string brakFolderu =
      platform::FolderExists(folder.string()) ? "" : " (tego folderu też nie ma)";
  platform::MsgBox("Brak zbioru " + plik.filename().string() + " w folderze " + folder.string() +
                       brakFolderu + ".\n" + zawartosc,
                   mb::kOkOnly + mb::kCritical, "Błąd");
}

// Every person of every list of the registry, active or not, numbered over all
// lists.
void FrmDelegacje::WczytajPracownikow() {
  std::string czytany = SciezkaRejestruList();
  std::string zawartosc = kZawartoscRejestru;
  try {
    int numer = 0;
    for (const RekordListy& lista : CzytajRejestrList()) {
      const std::string skrot = platform::Trim(platform::Left(lista.SkrotListy, 8));
      czytany = SciezkaPlikuOsob(skrot);
      zawartosc = "Zbiór pracowników listy płac " + skrot + ".";
      platform::RecordReader plik(czytany);
      while (!plik.Eof()) {
        const RekordOsoby osoba = CzytajRekordOsoby(plik);
        MSFlexGrid1.AddItem(std::to_string(++numer) + "\t" + osoba.Nazwisko + "\t" + osoba.Imie +
                            "\t" + osoba.Pesel);
      }
    }
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      PokazBrakZbioru(czytany, zawartosc);
    else
      PokazBladWLinii(e.Number(), kKrokPracownikow);
  }
}

// Only a click in a data cell chooses: the number column and the title row
// leave the list empty and the form as it was. A chosen employee starts a new
// trip in place of the form, once the trip typed there is saved or dropped;
// its number is the numbering's next, the one its save takes, even when the
// month's last trips were deleted.
void FrmDelegacje::MSFlexGrid1_Click() {
  const int wiersz = MSFlexGrid1.Row();
  const bool wybrany = MSFlexGrid1.Col() > 0 && wiersz >= 1;
  if (wybrany && !ZapytajOZmiany())
    return;
  WyczyscListeDelegacji();
  txtNrDel.SetText(std::to_string(OstatniNumerDelegacji + 1));
  if (!wybrany)
    return;
  const Wczytanie wczytanie(*this);
  LbNazwisko.SetCaption(MSFlexGrid1.TextMatrix(wiersz, 1));
  lbImie.SetCaption(MSFlexGrid1.TextMatrix(wiersz, 2));
  lbPesel.SetCaption(MSFlexGrid1.TextMatrix(wiersz, 3));
  WypiszDelegacje(LbNazwisko.Caption());
  txtNrDel.SetText(std::to_string(OstatniNumerDelegacji + 1));
  PrzygotujNowaDelegacje();
}

void FrmDelegacje::MSFlexGrid2_Click() {
  WierszDelegacji = MSFlexGrid2.Row();
}

void FrmDelegacje::CmdOdswierz_Click() {
  WypiszDelegacje(std::nullopt);
}

}  // namespace trelvin
