// The monthly working-time window: its controls, the month's rows and loading,
// the month buttons, cell editing, the default fill and clearing, the save and
// closing. The printout lives beside it.
#include "working_time/frm_czas_pracy.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/siatka_roku.h"
#include "platform/control.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/rekord_urlopow.h"
#include "working_time/ewidencja_czasu_pracy.h"

namespace trelvin {
namespace {

constexpr int kWierszSum = 32;
// The step a failed opening names.
constexpr int kKrokOtwarcia = 1;
constexpr long kZielonyWiersza = 0x008000;

struct KolumnaMiesiaca {
  const char* naglowek;
  double szerokosc;
};
constexpr std::array<KolumnaMiesiaca, 11> kKolumny = {{{"Dm", 500},
                                                       {"NazwaDnia", 3000},
                                                       {"Gp", 600},
                                                       {"G50", 600},
                                                       {"G100", 600},
                                                       {"lpg", 600},
                                                       {"Limit", 600},
                                                       {"GUr", 600},
                                                       {"GN", 600},
                                                       {"GCh", 600},
                                                       {"Swięto", 600}}};

// "poniedziałek,04,marzec,2024", or "     X       " for a day the month lacks.
std::string EtykietaDnia(int rok, int miesiac, int dzien) {
  if (RodzajDnia(rok, miesiac, dzien) == RodzajDniaRoku::kBrak)
    return "     X       ";
  return platform::Format(platform::DateSerial(rok, miesiac, dzien), "dddd,dd,mmmm,yyyy");
}

bool Weekend(const std::string& etykieta) {
  return platform::Left(etykieta, 9) == "niedziela" || platform::Left(etykieta, 6) == "sobota";
}

std::string NazwaMiesiacaRoku(int rok, int miesiac) {
  return platform::Format(platform::DateSerial(rok, miesiac, 1), "mmmm,yyyy");
}

std::string Tekst(double liczba) {
  return platform::NumberText(liczba);
}

// The columns whose cells hold a day's hours (worked, overtime, the total, the
// limit and the absence); the others hold a mark.
bool KolumnaGodzin(int c) {
  return (c >= 2 && c <= 6) || c == 8;
}

constexpr int kKolumnaUrlopu = 7;
constexpr int kKolumnaChoroby = 9;

// A day's hours typed into the cell of column `c`, from 0 to the hundredth of
// an hour, in the file's number form; nothing for any other answer (the
// message has named the column).
std::optional<std::string> GodzinyWpisane(const std::string& odpowiedz, int c) {
  const std::optional<double> godziny = LiczbaWpisana(odpowiedz);
  if (!LiczbyWpisanePoprawne({{.etykieta = kKolumny[static_cast<std::size_t>(c)].naglowek,
                               .tekst = odpowiedz,
                               .najwieksza = kNajwiecejGodzinDoby,
                               .rodzaj = RodzajLiczby::kGodziny}}) ||
      !godziny)
    return std::nullopt;
  return Tekst(*godziny);
}

// A holiday cell: "U" and the holiday's whole hours from 1 to 9, the one digit
// every reader of the entry counts (GodzinyUrlopu: "U12" would count 2, "U"
// alone 0). Nothing for any other answer, which is refused naming the column.
std::optional<std::string> UrlopWpisany(const std::string& odpowiedz) {
  const std::string wpis = platform::UCase(platform::Trim(odpowiedz));
  if (wpis.size() == 2 && wpis[0] == 'U' && wpis[1] >= '1' && wpis[1] <= '9')
    return wpis;
  platform::MsgBox("Błędny wpis w polu GUr (wpisz U i godziny urlopu od 1 do 9, np. U8)",
                   platform::mb::kExclamation, "Błąd");
  return std::nullopt;
}

// A sickness cell: "C", a whole day away, or the hours away as a day's hours.
std::optional<std::string> ChorobaWpisana(const std::string& odpowiedz) {
  const std::string wpis = platform::UCase(platform::Trim(odpowiedz));
  if (wpis == "C")
    return wpis;
  return GodzinyWpisane(odpowiedz, kKolumnaChoroby);
}

// The clicked cell's answer as the cell keeps it: hours in the file's number
// form, a holiday or a sickness mark checked, any other mark in capitals.
std::optional<std::string> WpisKomorki(const std::string& odpowiedz, int c) {
  if (KolumnaGodzin(c))
    return GodzinyWpisane(odpowiedz, c);
  if (c == kKolumnaUrlopu)
    return UrlopWpisany(odpowiedz);
  if (c == kKolumnaChoroby)
    return ChorobaWpisana(odpowiedz);
  return platform::UCase(odpowiedz);
}

// A month line numbered m, as every save numbers the month lines by their
// place; whether its number was another.
bool NumerujMiesiac(LiniaMiesiacaCzasuPracy& linia, int m) {
  if (linia.NrMiesiaca.Kind() == platform::VariantKind::kNumber && linia.NrMiesiaca.Number() == m)
    return false;
  linia.NrMiesiaca = m;
  return true;
}

}  // namespace

void PokazCzasPracy(const PracownikOkna& dla) {
  PokazOknoPracownika(frmCzasPracy, dla);
}

FrmCzasPracy::FrmCzasPracy() : OknoPracownika("frmCzasPracy") {
  Resize(9800, 8700);
  MSFlexGrid1.Move(120, 600, 9480, 7200);
  MSFlexGrid1.SetFontName("Courier New");
  MSFlexGrid1.SetFontSize(9);
  Label1.SetCaption("Wskaźnik etatu");
  Label3.SetCaption("Ilość dni pracy");
  cmdWroc.SetCaption("<--");
  cmdNext.SetCaption("   -->");
  cmdWstawG.SetCaption("&Wstaw deflautowo");
  cmdZeruj.SetCaption("Zer&uj");
  cmdZapiszZmiany.SetCaption("&Zapisz Zmiany");
  cmdDrukCzasuPracy.SetCaption("&Drukuj");
  cmdKoniec.SetCaption("&Koniec");
  AddRow({&lbData, Labelled(Label1, lbwskEtatu), Labelled(Label3, lbIloscDniPracy)});
  AddRow({&MSFlexGrid1});
  AddRow({&cmdWroc, &cmdNext, &cmdWstawG, &cmdZeruj, &cmdZapiszZmiany, &cmdDrukCzasuPracy,
          &cmdKoniec});
  cmdWroc.Click.Connect([this] { cmdWroc_Click(); });
  cmdNext.Click.Connect([this] { cmdNext_Click(); });
  MSFlexGrid1.Click.Connect([this] { MSFlexGrid1_Click(); });
  cmdWstawG.Click.Connect([this] { cmdWstawG_Click(); });
  cmdZeruj.Click.Connect([this] { cmdZeruj_Click(); });
  cmdZapiszZmiany.Click.Connect([this] { cmdZapiszZmiany_Click(); });
  cmdDrukCzasuPracy.Click.Connect([this] { cmdDrukCzasuPracy_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  SledzZmiany();
}

// The window keeps the employee, list and list date it is loaded for: every
// command works on his block of that list's file of that year, even when the
// employee card has chosen another employee, or the list or the list date has
// changed since. The year file, its folder and the employee's block are made
// when missing; when they cannot be, the message says what is missing and the
// window shows the empty month.
void FrmCzasPracy::Form_Load() {
  const Wczytanie wczytanie(*this);
  const PracownikOkna& p = Pracownik();
  // A list date without a month (none chosen yet) shows January: every step
  // of the window reads and writes the shown month's block.
  miesiac_ = std::clamp(static_cast<int>(platform::Val(platform::Mid(p.dataListy, 4, 2))), 1, 12);
  SetCaption(TytulOknaListy(
      "Rozliczenie czasu pracy dla :" + p.nazwisko + " " + p.imie + " " + p.klucz, p));
  lbData.SetCaption(NazwaMiesiacaRoku(Rok(), miesiac_));
  MSFlexGrid1.SetRows(1);
  MSFlexGrid1.SetCols(static_cast<int>(kKolumny.size()));
  for (int k = 0; k < static_cast<int>(kKolumny.size()); ++k) {
    MSFlexGrid1.SetColWidth(k, kKolumny[k].szerokosc);
    MSFlexGrid1.SetTextMatrix(0, k, kKolumny[k].naglowek);
  }
  WyroznijWiersz(0, platform::color::kRed);
  ZbudujWiersze();
  zatrudnienie_ = DataZatrudnieniaPracownika(p);
  if (const std::optional<RekordCzasuPracy> rekord = OtworzEwidencjeCzasuPracy(p, kKrokOtwarcia))
    WczytajMiesiac(*rekord);
}

// The month before or after is shown once the typing in the shown month is
// saved or dropped, as the user answers.
void FrmCzasPracy::cmdWroc_Click() {
  if (!ZapytajOZmiany())
    return;
  miesiac_ = miesiac_ == 1 ? 12 : miesiac_ - 1;
  PokazMiesiac();
}

void FrmCzasPracy::cmdNext_Click() {
  if (!ZapytajOZmiany())
    return;
  miesiac_ = miesiac_ == 12 ? 1 : miesiac_ + 1;
  PokazMiesiac();
}

// Asks for the clicked cell's value; "0" or nothing leaves it. A cell of hours
// takes only a day's hours from 0 to the hundredth of an hour, typed whole,
// kept in the file's number form; a holiday cell "U" and its hours, a
// sickness cell "C" or its hours (WpisKomorki); any other answer is refused
// and the cell keeps its value. The row is then put in step with its holiday,
// absence and sickness cells.
void FrmCzasPracy::MSFlexGrid1_Click() {
  const int r = MSFlexGrid1.Row();
  const int c = MSFlexGrid1.Col();
  if (c <= 0)
    return;
  const std::string pozycja = " pozycja " + std::to_string(r);
  std::string odpowiedz;
  if (c == kKolumnaUrlopu)
    odpowiedz = platform::InputBox("Wpisz urlop np U8(8godz)", "Wpisanie urlopu !" + pozycja, "U8");
  else if (c == kKolumnaChoroby)
    odpowiedz =
        platform::InputBox("Wpisz chorobowe np C)", "Wpisanie chorobowego !" + pozycja, "C");
  else
    odpowiedz = platform::InputBox("Wpisz nową wartość ", "Wpisanie godzin !" + pozycja);
  if (odpowiedz.empty() || odpowiedz == "0")
    return;
  const std::optional<std::string> wpis = WpisKomorki(odpowiedz, c);
  if (!wpis)
    return;
  MSFlexGrid1.SetTextMatrix(r, c, *wpis);
  if (r >= 1 && r <= 31) {
    KomorkiDnia dzien = KomorkiWiersza(r);
    DopasujGodzinyDnia(dzien);
    WpiszKomorki(r, dzien);
  }
  MSFlexGrid1.SetRow(kWierszSum);
  MSFlexGrid1.SetCol(1);
  ZaznaczZmiane();
}

void FrmCzasPracy::cmdWstawG_Click() {
  WypelnijMiesiac(true);
  ZaznaczZmiane();
}

void FrmCzasPracy::cmdZeruj_Click() {
  WypelnijMiesiac(false);
  ZaznaczZmiane();
}

// Copies the year file of the window's list and year, putting the grid's days
// into the shown month of every block of the employee; the month lines of
// every block are numbered by their place. A failure leaves the file as it was
// and the grid as edited, and the message says why and names the file.
void FrmCzasPracy::cmdZapiszZmiany_Click() {
  const PracownikOkna& p = Pracownik();
  ZmianaCzasuPracy zmiana;
  zmiana.blok = [this](RekordCzasuPracy& rekord) {
    for (int m = 1; m <= 12; ++m)
      NumerujMiesiac(rekord.Miesiace[static_cast<std::size_t>(m - 1)], m);
    MiesiacCzasuPracy& miesiac = rekord.Miesiace[static_cast<std::size_t>(miesiac_ - 1)];
    for (int d = 1; d <= 31; ++d) {
      DzienCzasuPracy& dzien = miesiac.Dni[static_cast<std::size_t>(d - 1)];
      const KomorkiDnia k = KomorkiWiersza(d);
      dzien.NrDnia = d;
      dzien.Gp = k.Gp;
      dzien.G50 = k.G50;
      dzien.G100 = k.G100;
      dzien.lpg = k.lpg;
      dzien.Limit = k.Limit;
      dzien.GUr = k.GUr;
      dzien.GN = k.GN;
      dzien.GCh = k.GCh;
      dzien.Swieto = k.Swieto;
    }
    return true;
  };
  zmiana.miesiac = &NumerujMiesiac;
  try {
    SpisCzasuPracy spis(PlikCzasuPracy(p));
    spis.Przepisz(SciezkaTymczasowaCzasuPracy(p), spis.KluczBloku(p.sciezkaOsob, p.klucz), zmiana);
  } catch (const platform::RuntimeError& blad) {
    PokazBladPliku(blad.Number(), "Zmiany nie zostały zapisane", PlikCzasuPracy(p));
    return;
  }
  PokazSumy();
  ZmianyZapisane();
}

void FrmCzasPracy::ZapiszZmianyOkna() {
  cmdZapiszZmiany_Click();
}

void FrmCzasPracy::cmdKoniec_Click() {
  Unload();
}

void FrmCzasPracy::PokazMiesiac() {
  MSFlexGrid1.SetRows(1);
  lbData.SetCaption(NazwaMiesiacaRoku(Rok(), miesiac_));
  ZbudujWiersze();
  try {
    SpisCzasuPracy spis(PlikCzasuPracy(Pracownik()));
    if (auto rekord =
            spis.PierwszyBlok(spis.KluczBloku(Pracownik().sciezkaOsob, Pracownik().klucz)))
      WczytajMiesiac(*rekord);
  } catch (const platform::RuntimeError&) {
    // As at the opening: the grid keeps what it shows.
  }
}

void FrmCzasPracy::ZbudujWiersze() {
  for (int d = 1; d <= 31; ++d) {
    const std::string etykieta = EtykietaDnia(Rok(), miesiac_, d);
    MSFlexGrid1.AddItem(" " + std::to_string(d) + "\t" + etykieta + "\t\t\t\t\t\t\t\t\t");
    if (platform::InStr(etykieta, "niedziela") > 0)
      WyroznijWiersz(d, platform::color::kRed);
    else if (platform::InStr(etykieta, "sobota") > 0)
      WyroznijWiersz(d, kZielonyWiersza);
  }
  MSFlexGrid1.AddItem(" 32\tRazem         ");
}

// The day items of the shown month; a day away as a whole shows no hours
// worked, so that a day the absence windows marked sick or on holiday counts
// none in the totals and the printout.
void FrmCzasPracy::WczytajMiesiac(const RekordCzasuPracy& rekord) {
  const MiesiacCzasuPracy& miesiac = rekord.Miesiace[miesiac_ - 1];
  for (int d = 1; d <= 31; ++d)
    WpiszKomorki(d, KomorkiZDnia(miesiac.Dni[d - 1]));
  lbwskEtatu.SetCaption(rekord.Naglowek.Etat.Text());
  godzinyDnia_ = GodzinyDnia(rekord.Naglowek.Etat);
  PokazSumy();
}

// The default fill (`godziny`) or the clearing of days 1 to 31; a day the month
// lacks gets "x" in every cell either way.
void FrmCzasPracy::WypelnijMiesiac(bool godziny) {
  for (int d = 1; d <= 31; ++d) {
    if (platform::UCase(platform::Trim(MSFlexGrid1.TextMatrix(d, 1))) == "X")
      WpiszKomorki(d, {"x", "x", "x", "x", "x", "x", "x", "x", "x"});
    else if (godziny)
      WypelnijDzien(d);
    else
      WyczyscDzien(d);
  }
}

// Only a working day of the employment that holds nothing gets the hours of
// the person's working time: a day before the hire, a day the absence windows
// marked sick or on holiday, a public holiday and any hours typed stay as they
// are.
void FrmCzasPracy::WypelnijDzien(int d) {
  if (KomorkiWiersza(d) != KomorkiDnia{} || Weekend(MSFlexGrid1.TextMatrix(d, 1)) ||
      PrzedZatrudnieniem(zatrudnienie_, Rok(), miesiac_, d))
    return;
  WpiszKomorki(d, {godzinyDnia_, "", "", godzinyDnia_, godzinyDnia_, "", "", "", ""});
}

// A public holiday keeps only its "S"; every other day is emptied.
void FrmCzasPracy::WyczyscDzien(int d) {
  if (platform::UCase(platform::Left(platform::Trim(MSFlexGrid1.TextMatrix(d, 10)), 1)) == "S")
    WpiszKomorki(d, {"", "", "", "", "", "", "", "", "S"});
  else
    WpiszKomorki(d, {});
}

// Row 32 and the count of days worked from the grid's days; the public
// holidays shown in bold blue.
void FrmCzasPracy::PokazSumy() {
  std::array<double, 9> sumy{};
  int dniPracy = 0;
  for (int d = 1; d <= 31; ++d) {
    const KomorkiDnia k = KomorkiWiersza(d);
    const std::array<double, 9> wartosci = {platform::Val(k.Gp),
                                            platform::Val(k.G50),
                                            platform::Val(k.G100),
                                            platform::Val(k.lpg),
                                            platform::Val(k.Limit),
                                            GodzinyUrlopu(k.GUr),
                                            platform::Val(k.GN),
                                            platform::Val(k.GCh),
                                            JestSwietem(platform::Variant(k.Swieto)) ? 1.0 : 0.0};
    for (std::size_t i = 0; i < sumy.size(); ++i)
      sumy[i] += wartosci[i];
    if (wartosci[0] > 0)
      ++dniPracy;
    if (wartosci[8] > 0)
      WyroznijWiersz(d, platform::color::kBlue);
  }
  for (std::size_t i = 0; i < sumy.size(); ++i)
    MSFlexGrid1.SetTextMatrix(kWierszSum, static_cast<int>(i) + 2, Tekst(sumy[i]));
  lbIloscDniPracy.SetCaption(std::to_string(dniPracy));
  MSFlexGrid1.SetRow(kWierszSum);
  MSFlexGrid1.SetCol(1);
}

KomorkiDnia FrmCzasPracy::KomorkiWiersza(int wiersz) const {
  const auto t = [&](int kolumna) { return MSFlexGrid1.TextMatrix(wiersz, kolumna); };
  return {t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10)};
}

void FrmCzasPracy::WpiszKomorki(int wiersz, const KomorkiDnia& k) {
  const std::array<const std::string*, 9> komorki = {&k.Gp,  &k.G50, &k.G100, &k.lpg,   &k.Limit,
                                                     &k.GUr, &k.GN,  &k.GCh,  &k.Swieto};
  for (std::size_t i = 0; i < komorki.size(); ++i)
    MSFlexGrid1.SetTextMatrix(wiersz, static_cast<int>(i) + 2, *komorki[i]);
}

int FrmCzasPracy::Rok() const {
  return platform::CLng(platform::Val(Pracownik().Rok()));
}

void FrmCzasPracy::WyroznijWiersz(int wiersz, long kolor) {
  MSFlexGrid1.SetFillStyle(platform::flex::kFillRepeat);
  MSFlexGrid1.SetRow(wiersz);
  MSFlexGrid1.SetCol(0);
  MSFlexGrid1.SetRowSel(wiersz);
  MSFlexGrid1.SetColSel(MSFlexGrid1.Cols() - 1);
  MSFlexGrid1.SetCellForeColor(kolor);
  MSFlexGrid1.SetCellFontBold(true);
  MSFlexGrid1.SetFillStyle(platform::flex::kFillSingle);
}

}  // namespace trelvin
