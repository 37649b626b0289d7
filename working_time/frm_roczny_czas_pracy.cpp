// The annual working-time window: its controls, the year's loading with its
// day codes, colours and computed limits, cell editing, the save and closing.
#include "working_time/frm_roczny_czas_pracy.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/sciezki.h"
#include "common/siatka_roku.h"
#include "platform/control.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_urlopow.h"
#include "working_time/ewidencja_czasu_pracy.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr long kNiebieskiTekst = platform::color::kBlue;
// The steps a failure names: the writing of the file, the reading of the year.
constexpr int kKrokZapisu = 2;
constexpr int kKrokOdczytu = 3;

const std::vector<KolumnaRoku> kKolumnyRoku = {
    {"DniPr", 600}, {"GodPr", 600}, {"LimitDni", 600}, {"LimitGod", 600}, {"Urlopy", 600}};

// A month's limit as typed into its cell, taken whole in the file's number form
// ("0" is kept, as it clears the cell); nothing when it is no such number, below
// 0, days that are not whole, hours beyond the hundredth, more than the month
// can hold (the message has said so) or only blanks.
std::optional<std::string> LimitMiesiaca(const std::string& odpowiedz, bool dni) {
  if (odpowiedz == "0")
    return odpowiedz;
  const KolumnaRoku& kolumna = kKolumnyRoku[dni ? 2 : 3];
  const double najwiecej = dni ? 31 : 31 * kNajwiecejGodzinDoby;
  const std::optional<double> limit = LiczbaWpisana(odpowiedz);
  if (!LiczbyWpisanePoprawne(
          {{.etykieta = kolumna.naglowek,
            .tekst = odpowiedz,
            .najwieksza = najwiecej,
            .calkowita = dni,
            .rodzaj = dni ? RodzajLiczby::kNieujemna : RodzajLiczby::kGodziny}}) ||
      !limit)
    return std::nullopt;
  return TekstCzasu(*limit);
}

}  // namespace

std::string TekstCzasu(double liczba) {
  return platform::NumberText(liczba);
}

void PokazWynikZapisuCzasu(bool zapisano) {
  if (zapisano)
    platform::MsgBox(" Zapisano do zbioru czasu pracy ", mb::kInformation);
  else
    platform::MsgBox("Brak pracownika w zbiorze rozliczenia czasu pracy ", mb::kInformation,
                     "Utwórz zbiór ");
}

void PokazRocznyCzasPracy(const PracownikOkna& dla) {
  PokazOknoPracownika(frmRocznyCzasPracy, dla);
}

FrmRocznyCzasPracy::FrmRocznyCzasPracy() : OknoPracownika("frmRocznyCzasPracy") {
  Resize(14400, 6000);
  MSFlexGrid1.Move(120, 480, 13980, 3900);
  MSFlexGrid1.SetFontName("Courier New");
  MSFlexGrid1.SetFontSize(7);
  cmdZmiany.SetCaption("&Zapisz wprowadzone zmiany");
  cmdDrukujRC.SetCaption("&Drukuj roczne rozlliczenie");
  cmdGodzinyRoczne.SetCaption("Wstaw&Godziny roczne wg limitu do  pracownika");
  CmdLimity.SetCaption(
      "&Wprowadź ustalone limity dni , godzin oraz święta do wszystkich pracowników grupy");
  cmdKoniec.SetCaption("&Koniec");
  AddRow({&lbData});
  AddRow({&MSFlexGrid1});
  AddRow({&cmdZmiany, &cmdDrukujRC, &cmdGodzinyRoczne, &cmdKoniec});
  AddRow({&CmdLimity});
  MSFlexGrid1.Click.Connect([this] { MSFlexGrid1_Click(); });
  cmdZmiany.Click.Connect([this] { cmdZmiany_Click(); });
  cmdDrukujRC.Click.Connect([this] { cmdDrukujRC_Click(); });
  CmdLimity.Click.Connect([this] { CmdLimity_Click(); });
  cmdGodzinyRoczne.Click.Connect([this] { cmdGodzinyRoczne_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
  SledzZmiany();
}

// The window keeps the employee, list and list date it is loaded for in every
// command: his list's file of that year.
void FrmRocznyCzasPracy::Form_Load() {
  const Wczytanie wczytanie(*this);
  const PracownikOkna& p = Pracownik();
  zmienione_ = {};
  SetCaption(TytulOknaListy(
      " Roczna Ewidencja czasu pracy dla:" + p.nazwisko + " " + p.imie + " " + p.klucz, p));
  lbData.SetCaption(" Rok " + p.Rok() + "," + platform::Mid(p.dataListy, 4, 2));
  MSFlexGrid1.SetVisible(true);
  PrzygotujSiatkeRoku(MSFlexGrid1, kKolumnyRoku, kLimitDni);
  WczytajRok();
}

// The answer goes into the cell as typed (a day's mark in capitals), "0"
// clears it; a limit not typed whole is refused and its cell kept. The changed
// cell shows blue and the limits' totals follow.
void FrmRocznyCzasPracy::MSFlexGrid1_Click() {
  const int r = MSFlexGrid1.Row();
  const int c = MSFlexGrid1.Col();
  const std::string miesiac = " miesiąc " + std::to_string(r);
  std::string odpowiedz;
  if (c < kDniPr)
    odpowiedz = platform::UCase(platform::InputBox("Wpisz oznaczenie święta ''S'' ",
                                                   "Wpisanie świąt dni !" + miesiac, "S"));
  else if (c == kLimitDni)
    odpowiedz = platform::InputBox("Wpisz nową wartość ", "Wpisanie limitu dni !" + miesiac);
  else if (c == kLimitGod)
    odpowiedz = platform::InputBox("Wpisz nową wartość ", "Wpisanie limitu godzin !" + miesiac);
  else
    return;
  if (odpowiedz.empty())
    return;
  if (c == kLimitDni || c == kLimitGod) {
    const std::optional<std::string> limit = LimitMiesiaca(odpowiedz, c == kLimitDni);
    if (!limit)
      return;
    odpowiedz = *limit;
  }
  MSFlexGrid1.SetTextMatrix(r, c, odpowiedz == "0" ? "" : odpowiedz);
  MSFlexGrid1.SetRow(r);
  MSFlexGrid1.SetCol(c);
  MSFlexGrid1.SetCellForeColor(kNiebieskiTekst);
  if (r >= 1 && r <= 12 && c >= 1 && c <= 31)
    zmienione_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
  SumujLimity();
  ZaznaczZmiane();
}

void FrmRocznyCzasPracy::cmdZmiany_Click() {
  if (platform::MsgBox("Zapisz zmiany wprowadzone do Rocznego czasu pracy ", mb::kOkCancel,
                       "Czy chcesz zapisać wprowadzane zmiany ?") != platform::answer::kOk)
    return;
  ZapiszZmianyOkna();
}

// The save without the confirmation: the question before closing for another
// employee has asked already.
void FrmRocznyCzasPracy::ZapiszZmianyOkna() {
  if (ZapiszRok())
    ZmianyZapisane();
}

// Stores the limits shown and the day cells the user changed into the
// employee's blocks of the window's list and year; without a block the file
// stays as it was.
bool FrmRocznyCzasPracy::ZapiszRok() {
  bool zapisano = false;
  try {
    zapisano = PrzepiszBlokPracownika([this](RekordCzasuPracy& r) {
      for (int m = 1; m <= 12; ++m) {
        MiesiacCzasuPracy& miesiac = r.Miesiace[static_cast<std::size_t>(m - 1)];
        miesiac.LimitDni = MSFlexGrid1.TextMatrix(m, kLimitDni);
        miesiac.LimitGod = MSFlexGrid1.TextMatrix(m, kLimitGod);
        for (int d = 1; d <= 31; ++d) {
          if (zmienione_[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)])
            miesiac.Dni[static_cast<std::size_t>(d - 1)].Gp = MSFlexGrid1.TextMatrix(m, d);
        }
      }
      return true;
    });
  } catch (const platform::RuntimeError& blad) {
    PokazBladCzasuPracy(Pracownik(), blad, kKrokZapisu);
    return false;
  }
  PokazWynikZapisuCzasu(zapisano);
  return zapisano;
}

void FrmRocznyCzasPracy::cmdKoniec_Click() {
  Unload();
}

void FrmRocznyCzasPracy::WczytajRok() {
  double urlopyRoku = 0;
  bool jestBlok = false;
  const PracownikOkna& p = Pracownik();
  if (!platform::FileExists(PlikCzasuPracy(p)) && !OtworzEwidencjeCzasuPracy(p, kKrokOdczytu))
    return;
  try {
    // Only the employee's blocks are read whole.
    SpisCzasuPracy spis(PlikCzasuPracy(p));
    for (const RekordCzasuPracy& rekord : spis.Bloki(spis.KluczBloku(p.sciezkaOsob, p.klucz))) {
      jestBlok = true;
      for (int m = 1; m <= 12; ++m)
        WczytajMiesiac(m, rekord.Miesiace[static_cast<std::size_t>(m - 1)], urlopyRoku);
    }
  } catch (const platform::RuntimeError& blad) {
    PokazBladCzasuPracy(p, blad, kKrokOdczytu);
    return;
  }
  for (int c = 1; c <= kUrlopy; ++c)
    Koloruj(kWierszRazem, c, platform::color::kYellow);
  SumujLimity();
  MSFlexGrid1.SetTextMatrix(kWierszRazem, kUrlopy, jestBlok ? TekstCzasu(urlopyRoku) : "");
}

// A month of the employee's block: the day cells and the month's totals, its
// limits computed from the calendar and the public holidays marked.
void FrmRocznyCzasPracy::WczytajMiesiac(int m, const MiesiacCzasuPracy& miesiac,
                                        double& urlopyRoku) {
  int dniMiesiaca = 31;
  int soboty = 0;
  int niedziele = 0;
  int swieta = 0;
  int dniPracy = 0;
  double godziny = 0;
  double urlopy = 0;
  for (int d = 1; d <= 31; ++d) {
    const DzienCzasuPracy& dzien = miesiac.Dni[static_cast<std::size_t>(d - 1)];
    switch (RodzajDnia(Rok(), m, d)) {
      case RodzajDniaRoku::kBrak:
        MSFlexGrid1.SetTextMatrix(m, d, "X");
        dniMiesiaca = std::min(dniMiesiaca, d - 1);
        break;
      case RodzajDniaRoku::kNiedziela:
        MSFlexGrid1.SetTextMatrix(m, d, "nd");
        Koloruj(m, d, platform::color::kRed);
        ++niedziele;
        break;
      case RodzajDniaRoku::kSobota:
        MSFlexGrid1.SetTextMatrix(m, d, "sb");
        Koloruj(m, d, platform::color::kGreen);
        ++soboty;
        break;
      case RodzajDniaRoku::kPowszedni:
        PokazDzien(m, d, dzien, swieta);
        break;
    }
    const double przepracowane = GodzinyPracyDnia(dzien);
    if (przepracowane > 0)
      ++dniPracy;
    godziny += przepracowane;
    urlopy += GodzinyUrlopu(dzien.GUr.Text());
  }
  urlopyRoku += urlopy;
  const int limitDni = dniMiesiaca - soboty - niedziele - swieta;
  MSFlexGrid1.SetTextMatrix(m, kDniPr, std::to_string(dniPracy));
  MSFlexGrid1.SetTextMatrix(m, kGodPr, TekstCzasu(godziny));
  MSFlexGrid1.SetTextMatrix(m, kLimitDni, std::to_string(limitDni));
  MSFlexGrid1.SetTextMatrix(m, kLimitGod, std::to_string(8 * limitDni));
  MSFlexGrid1.SetTextMatrix(m, kUrlopy, TekstCzasu(urlopy));
}

// A weekday: a public holiday, else its holiday entry, N mark, sick mark or
// hours worked as stored.
void FrmRocznyCzasPracy::PokazDzien(int m, int d, const DzienCzasuPracy& dzien, int& swieta) {
  if (JestSwietem(dzien.Swieto)) {
    MSFlexGrid1.SetTextMatrix(m, d, "S");
    Koloruj(m, d, platform::color::kBlue, platform::color::kWhite);
    ++swieta;
    return;
  }
  if (platform::Val(dzien.GCh.Text()) != 0)
    Koloruj(m, d, kCyjanRoku);
  if (JestUrlopem(dzien.GUr)) {
    MSFlexGrid1.SetTextMatrix(m, d, dzien.GUr.Text());
    Koloruj(m, d, platform::color::kYellow);
  } else if (platform::Val(dzien.GN.Text()) > 0) {
    MSFlexGrid1.SetTextMatrix(m, d, "N");
    Koloruj(m, d, kCzarnyRoku, platform::color::kRed);
  } else if (dzien.GCh.Text() == "C") {
    MSFlexGrid1.SetTextMatrix(m, d, "C");
    Koloruj(m, d, kJasnoczerwonyRoku);
  } else {
    MSFlexGrid1.SetTextMatrix(m, d, dzien.Gp.Text());
  }
}

void FrmRocznyCzasPracy::SumujLimity() {
  for (int c : {kLimitDni, kLimitGod}) {
    double suma = 0;
    for (int m = 1; m <= 12; ++m)
      suma += platform::Val(MSFlexGrid1.TextMatrix(m, c));
    MSFlexGrid1.SetTextMatrix(kWierszRazem, c, TekstCzasu(suma));
  }
}

void FrmRocznyCzasPracy::Koloruj(int m, int d, long tlo, long tekst) {
  KolorujKomorkeRoku(MSFlexGrid1, m, d, tlo, tekst);
}

int FrmRocznyCzasPracy::Rok() const {
  return platform::CLng(platform::Val(Pracownik().Rok()));
}

bool FrmRocznyCzasPracy::PrzepiszRok(const ZmianaCzasuPracy& zmiana) {
  const PracownikOkna& p = Pracownik();
  SpisCzasuPracy spis(PlikCzasuPracy(p));
  const std::string klucz = zmiana.blok ? spis.KluczBloku(p.sciezkaOsob, p.klucz) : std::string();
  return spis.Przepisz(SciezkaTymczasowaRocznegoCzasuPracy(p), klucz, zmiana);
}

bool FrmRocznyCzasPracy::PrzepiszBlokPracownika(
    const std::function<bool(RekordCzasuPracy&)>& zmiana) {
  ZmianaCzasuPracy tylkoPracownika;
  tylkoPracownika.blok = zmiana;
  return PrzepiszRok(tylkoPracownika);
}

}  // namespace trelvin
