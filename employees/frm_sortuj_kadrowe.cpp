// The ordering window: the grid filled from the person file, the new ordinal
// number typed for a surname, the two sorts and the person file written again in
// the grid's order with the employees renumbered.
#include "employees/frm_sortuj_kadrowe.h"

#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "common/lista_okna.h"
#include "common/pracownik_okna.h"
#include "payroll/frm_lista.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/flex_grid_sort.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "platform/text.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

constexpr int kKolumny = 41;
constexpr int kKolumnaNumeru = 0;
constexpr int kKolumnaNazwiska = 1;
constexpr int kKolumnaImienia = 2;
constexpr int kKolumnaPola28 = 27;
constexpr int kKolumnaNumeruIP = 36;
constexpr int kKolumnaStatusu = 38;
constexpr int kKolumnaNumeruOsoby = 39;

const char* const kTytuly[] = {"NrIdent",    "Nazwisko pracownika ",
                               "Imie    ",   "Drugie Imie",
                               "Pesel",      "NIP",
                               "DowodOs",    "KodUbezp",
                               "KodWykszt",  "DataUrodz",
                               "MiejsceUr",  "Imie Ojca ",
                               "Imie Matki", "Kod",
                               "Miejscowość"};

// The text fields of the person record and the grid column of each: a field
// stands in the column one below its number (field 2, the surname, in column 1).
struct PoleTekstowe {
  int kolumna;
  std::string RekordOsoby::*pole;
};
const PoleTekstowe kPolaTekstowe[] = {
    {1, &RekordOsoby::Nazwisko},
    {2, &RekordOsoby::Imie},
    {3, &RekordOsoby::DrugieImie},
    {4, &RekordOsoby::Pesel},
    {5, &RekordOsoby::Nip},
    {6, &RekordOsoby::DowodOsobisty},
    {7, &RekordOsoby::KodUbezpieczenia},
    {8, &RekordOsoby::KodWyksztalcenia},
    {9, &RekordOsoby::DataUrodzenia},
    {10, &RekordOsoby::MiejsceUrodzenia},
    {11, &RekordOsoby::ImieOjca},
    {12, &RekordOsoby::ImieMatki},
    {13, &RekordOsoby::Kod},
    {14, &RekordOsoby::Miejscowosc},
    {15, &RekordOsoby::Ulica},
    {16, &RekordOsoby::NrDomu},
    {17, &RekordOsoby::Lokal},
    {18, &RekordOsoby::Gmina},
    {19, &RekordOsoby::Powiat},
    {20, &RekordOsoby::Wojewodztwo},
    {21, &RekordOsoby::Etat},
    {22, &RekordOsoby::Grupa},
    {23, &RekordOsoby::Telefon},
    {24, &RekordOsoby::UrzadSkarbowy},
    {25, &RekordOsoby::OddzialZUS},
    {26, &RekordOsoby::Poczta},
    {28, &RekordOsoby::Paszport},
    {29, &RekordOsoby::Mail},
    {30, &RekordOsoby::Komorka},
    {31, &RekordOsoby::SkrPocztowa},
    {32, &RekordOsoby::NrUbezpieczenia},
    {33, &RekordOsoby::Obywatelstwo},
    {34, &RekordOsoby::DataZatrudnienia},
    {35, &RekordOsoby::WskaznikFP},
    {36, &RekordOsoby::NumerIP},
    {37, &RekordOsoby::FGSP},
};

// The grid row of a record: the ordinal number first, then fields 2 to 40 in
// their order, then an empty column.
std::string WierszZRekordu(const RekordOsoby& osoba) {
  std::vector<std::string> komorki(kKolumny);
  komorki[kKolumnaNumeru] = osoba.NumerIP;
  for (const PoleTekstowe& p : kPolaTekstowe)
    komorki[static_cast<std::size_t>(p.kolumna)] = osoba.*p.pole;
  komorki[kKolumnaPola28] = osoba.Pole28.Text();
  komorki[kKolumnaStatusu] = std::to_string(osoba.StatusAktywnosci);
  komorki[kKolumnaNumeruOsoby] = std::to_string(osoba.NumerOsoby);
  std::string wiersz = komorki.front();
  for (std::size_t i = 1; i < komorki.size(); ++i)
    wiersz += "\t" + komorki[i];
  return wiersz;
}

// The record of a grid row, numbered `numer`. Field 28 has no value of its own
// in the grid: an empty cell goes back as the empty item every new record has.
RekordOsoby RekordZWiersza(const platform::MSFlexGrid& siatka, int wiersz, int numer) {
  RekordOsoby osoba;
  osoba.Poczatek = "<Poczatek>";
  for (const PoleTekstowe& p : kPolaTekstowe)
    osoba.*p.pole = siatka.TextMatrix(wiersz, p.kolumna);
  const std::string pole28 = siatka.TextMatrix(wiersz, kKolumnaPola28);
  if (!pole28.empty())
    osoba.Pole28 = pole28;
  osoba.StatusAktywnosci =
      platform::CLng(platform::Val(siatka.TextMatrix(wiersz, kKolumnaStatusu)));
  osoba.NumerOsoby = numer;
  osoba.Koniec = "<Koniec>";
  return osoba;
}

}  // namespace

FrmSortujKadrowe::FrmSortujKadrowe() : OknoZeZmianami("frmSortujKadrowe") {
  CmdSortujIP.SetCaption("Sortowanie wg nr &Id");
  CmdSortujwgNazwiska.SetCaption("&Sortuj wg Nazwiska");
  cmdZapiszPosortowane.SetCaption("&Zapisz zmiany");
  cmdKoniec.SetCaption("&Koniec");
  AddRow({&MSFlexGrid7});
  AddRow({&CmdSortujIP, &CmdSortujwgNazwiska, &cmdZapiszPosortowane, &cmdKoniec});
  MSFlexGrid7.Click.Connect([this] { MSFlexGrid7_Click(); });
  CmdSortujIP.Click.Connect([this] { CmdSortujIP_Click(); });
  CmdSortujwgNazwiska.Click.Connect([this] { CmdSortujwgNazwiska_Click(); });
  cmdZapiszPosortowane.Click.Connect([this] { cmdZapiszPosortowane_Click(); });
  cmdKoniec.Click.Connect([this] { cmdKoniec_Click(); });
}

// Closes the payroll list window and fills the grid with the list's employees in
// file order; a failure ends the filling silently with the rows read so far.
// The window works on the list its opener hands on, else the current one.
void FrmSortujKadrowe::Form_Load() {
  lista_ = PracownikDoWczytania();
  frmlista.Unload();
  SetCaption("Sortowanie zbioru " + lista_.opisListy);
  PrzygotujSiatke();
  try {
    platform::RecordReader plik(lista_.sciezkaOsob);
    while (!plik.Eof()) {
      MSFlexGrid7.AddItem(WierszZRekordu(CzytajRekordOsoby(plik)));
    }
  } catch (const platform::RuntimeError&) {
  }
}

void FrmSortujKadrowe::PrzygotujSiatke() {
  MSFlexGrid7.SetCols(kKolumny);
  MSFlexGrid7.SetRows(1);
  MSFlexGrid7.SetFixedRows(1);
  for (int kolumna = 0; kolumna < static_cast<int>(std::size(kTytuly)); ++kolumna)
    MSFlexGrid7.SetTextMatrix(0, kolumna, kTytuly[kolumna]);
  MSFlexGrid7.SetRow(0);
  MSFlexGrid7.SetCol(0);
  MSFlexGrid7.SetColSel(kKolumny - 1);
  MSFlexGrid7.SetFillStyle(platform::flex::kFillRepeat);
  MSFlexGrid7.SetCellFontBold(true);
  MSFlexGrid7.SetFillStyle(platform::flex::kFillSingle);
}

// A click on a surname asks for the employee's new ordinal number; an empty
// answer or "0" changes nothing, any other text is taken as typed.
void FrmSortujKadrowe::MSFlexGrid7_Click() {
  const int wiersz = MSFlexGrid7.Row();
  if (MSFlexGrid7.Col() != kKolumnaNazwiska || wiersz < 1)
    return;
  const std::string odpowiedz = platform::InputBox(
      "Wpisz nowy nr kolejny pracownika " + MSFlexGrid7.TextMatrix(wiersz, kKolumnaNazwiska) +
          "  " + MSFlexGrid7.TextMatrix(wiersz, kKolumnaImienia) +
          "\n\nAktualny nr = " + MSFlexGrid7.TextMatrix(wiersz, kKolumnaNumeru),
      "Nowy numer ! pozycja " + std::to_string(wiersz));
  if (odpowiedz.empty() || odpowiedz == "0")
    return;
  MSFlexGrid7.SetTextMatrix(wiersz, kKolumnaNumeru, odpowiedz);
  MSFlexGrid7.SetTextMatrix(wiersz, kKolumnaNumeruIP, odpowiedz);
  ZaznaczZmiane();
}

void FrmSortujKadrowe::CmdSortujIP_Click() {
  Sortuj(kKolumnaNumeruIP);
}

void FrmSortujKadrowe::CmdSortujwgNazwiska_Click() {
  Sortuj(kKolumnaNazwiska);
}

// Sorts every row below the title row ascending by one column, numbers as
// numbers and other texts as texts.
void FrmSortujKadrowe::Sortuj(int kolumna) {
  if (MSFlexGrid7.Rows() < 2)
    return;
  MSFlexGrid7.SetRow(1);
  MSFlexGrid7.SetRowSel(1);
  MSFlexGrid7.SetCol(kolumna);
  MSFlexGrid7.SetColSel(kolumna);
  MSFlexGrid7.SetSort(platform::flex_sort::kGenericAscending);
  ZaznaczZmiane();
}

void FrmSortujKadrowe::cmdZapiszPosortowane_Click() {
  if (platform::MsgBox("Czy chcesz zapisać zmiany?", mb::kYesNo, "Zapis posortowanego zbioru") !=
      platform::answer::kYes)
    return;
  ZapiszPosortowane();
}

void FrmSortujKadrowe::ZapiszZmianyOkna() {
  ZapiszPosortowane();
}

// Writes the rows in the grid's order through "<list>.tym", numbered 1, 2, 3 ...;
// the person file is replaced only by the complete copy, so a failure shows its
// number and step (2 taking the rows, 3 writing the file) and leaves the file as
// it was.
bool FrmSortujKadrowe::ZapiszPosortowane() {
  int krok = 2;
  try {
    std::vector<RekordOsoby> osoby;
    for (int wiersz = 1; wiersz < MSFlexGrid7.Rows(); ++wiersz)
      osoby.push_back(RekordZWiersza(MSFlexGrid7, wiersz, wiersz));
    krok = 3;
    ZapiszPlikOsob(lista_.sciezkaOsob, lista_.skrotListy + ".tym", osoby);
  } catch (const platform::RuntimeError& blad) {
    PokazBladKroku(blad.Number(), krok);
    return false;
  }
  ZmianyZapisane();
  return true;
}

// The payroll list window loads anew, in the order saved, for the list and
// list date it handed on, once this window closed after its question.
void FrmSortujKadrowe::cmdKoniec_Click() {
  const PracownikOkna lista = lista_;
  Unload();
  if (IsLoaded())
    return;
  OtworzDlaPracownika(lista, [] { frmlista.Show(); });
}

void PokazPorzadkowanieOsob(const PracownikOkna& dla) {
  if (frmSortujKadrowe.IsLoaded() && !TaSamaLista(frmSortujKadrowe->Lista(), dla)) {
    frmSortujKadrowe.Unload();
    if (frmSortujKadrowe.IsLoaded())
      return;
  }
  OtworzDlaPracownika(dla, [] { frmSortujKadrowe.Show(); });
}

}  // namespace trelvin
