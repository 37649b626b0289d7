// The transfer list window's grid: its columns, loading a transfer list into it,
// changing an amount, deleting, finding and sorting rows, and saving it back.
#include <algorithm>
#include <string>
#include <vector>

#include "bank/budowa_przelewow.h"
#include "bank/frm_do_banku.h"
#include "bank/kontrola_przelewow.h"
#include "common/bledy.h"
#include "common/global_state.h"
#include "common/liczby_wpisane.h"
#include "common/zmiene.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/plik_rekordow.h"
#include "records/rekord_przelewu.h"

namespace trelvin {
namespace {

namespace mb = platform::mb;

struct Kolumna {
  const char* naglowek;
  double szerokosc;  // twips
};

constexpr Kolumna kKolumny[] = {
    {"Nr.Kol", 700},        {"Nazwisko pracownika ", 3500},
    {"Imie    ", 2000},     {"Nr.Konta", 2500},
    {"Kwota", 1000},        {"DataPrzel", 1000},
    {"Adres       ", 4000}, {"Treść", 4000},
};

constexpr int kKolumnaNazwiska = 1;
constexpr int kKolumnaKwoty = 4;
constexpr int kKolumnyPliku = 10;

constexpr int kKrokOdczytu = 1;
constexpr int kKrokZapisu = 2;

// An amount of the grid and its total: two decimals after a comma ("10,50").
std::string TekstKwoty(double kwota) {
  return platform::FormatNumber(kwota, "0.00");
}

}  // namespace

void FrmDoBanku::Form_Load() {
  miesiac_ = BiezacyMiesiac();
  platform::MSFlexGrid& siatka = MSFlexGrid1;
  siatka.SetCols(8);
  for (int c = 0; c < 8; ++c) {
    siatka.SetColWidth(c, kKolumny[c].szerokosc);
    siatka.SetTextMatrix(0, c, kKolumny[c].naglowek);
  }
  siatka.SetRow(0);
  siatka.SetCol(0);
  siatka.SetColSel(kKolumnaKwoty);
  siatka.SetFillStyle(platform::flex::kFillRepeat);
  siatka.SetCellFontBold(true);
  siatka.SetCellForeColor(platform::color::kRed);
  siatka.SetCellBackColor(platform::color::kButtonFace);
  siatka.SetCellAlignment(platform::flex::kAlignCenterCenter);
  siatka.SetFillStyle(platform::flex::kFillSingle);
  siatka.SetRow(0);
  siatka.SetCol(0);
}

// A click on an amount offers to change it, and the total follows; a click on
// the heading row changes nothing. A text that is not a whole amount, one too
// large to hold to the grosz and a negative amount are refused. The amount is
// rounded to grosze as it is taken and shown so, and the save writes it so. A
// 0, or an amount that rounds to 0,00, is taken: the row stays, and the bank
// files leave it out and list it.
void FrmDoBanku::MSFlexGrid1_Click() {
  WybranyWierszROR = MSFlexGrid1.MouseRow();
  if (MSFlexGrid1.MouseCol() != kKolumnaKwoty || WybranyWierszROR < 1)
    return;
  const std::string kwota = platform::InputBox("Wpisz zmienioną kwotę", "Zmiana kwoty ROR !", "");
  if (kwota.empty() ||
      !LiczbyWpisanePoprawne({{kKolumny[kKolumnaKwoty].naglowek, kwota, kNajwiekszaKwota}}))
    return;
  if (WartoscPola(kwota) < 0) {
    platform::MsgBox(
        "Kwota przelewu nie może być ujemna. Przelew, którego nie wypłacasz, "
        "usuń z zestawienia.",
        mb::kOkOnly + mb::kExclamation, "Zmiana kwoty ROR !");
    return;
  }
  MSFlexGrid1.SetTextMatrix(WybranyWierszROR, kKolumnaKwoty,
                            TekstKwoty(Grosze(WartoscPola(kwota))));
  ZaznaczZmiane();
  PokazRazem();
}

// Only a data row is removed, and its amount leaves the total; the numbers in
// column 0 stay as loaded.
void FrmDoBanku::CmdUsunRekord_Click() {
  MSFlexGrid1.SetFixedRows(0);
  const int wiersz = WybranyWierszROR;
  if (MSFlexGrid1.Rows() < 2 || wiersz < 1 || wiersz >= MSFlexGrid1.Rows()) {
    platform::MsgBox("Nie ma co usuwać", mb::kOkOnly);
    return;
  }
  MSFlexGrid1.RemoveItem(wiersz);
  ZaznaczZmiane();
  PokazRazem();
}

void FrmDoBanku::cmdFindTxt_Click() {
  platform::MSFlexGrid& siatka = MSFlexGrid1;
  const int ostatni = siatka.Rows() - 1;
  for (int r = 0; r <= ostatni; ++r) {
    siatka.SetRow(r);
    siatka.SetCol(kKolumnaNazwiska);
    siatka.SetCellFontBold(false);
  }
  Text1.SetText(platform::UCase(Text1.Text()));
  if (siatka.Rows() >= 2) {
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(ostatni);
    ProgressBar1.SetValue(0);
    ProgressBar1.SetVisible(true);
  }
  bool znaleziono = false;
  for (int r = 1; r <= ostatni; ++r) {
    ProgressBar1.SetValue(r);
    if (platform::InStr(siatka.TextMatrix(r, kKolumnaNazwiska), Text1.Text()) == 0)
      continue;
    siatka.SetRow(r);
    siatka.SetCol(kKolumnaNazwiska);
    siatka.SetCellFontBold(true);
    if (!znaleziono)
      siatka.SetTopRow(r);
    znaleziono = true;
  }
  ProgressBar1.SetVisible(false);
}

void FrmDoBanku::cmdSort_Click() {
  MSFlexGrid1.SetFixedRows(1);
  MSFlexGrid1.SetCol(kKolumnaNazwiska);
  MSFlexGrid1.SetSort(platform::flex_sort::kGenericAscending);
  ZaznaczZmiane();
}

// The grid goes back into the file it came from, whatever list date or set the
// main window holds now; with no list loaded there is nothing to save.
void FrmDoBanku::cmdZapiszPosortowany_Click() {
  if (plikSiatki_.empty())
    return;
  ProgressBar1.SetMin(0);
  ProgressBar1.SetMax(std::max(1, MSFlexGrid1.Rows() - 1));  // a range is never empty
  ProgressBar1.SetValue(0);
  ProgressBar1.SetVisible(true);
  if (platform::MsgBox(" Czy chcesz zmieniony zbior zapisać", mb::kYesNo + mb::kCritical,
                       " Zapis posortowanego zbioru na dysk") == platform::answer::kYes) {
    MSFlexGrid1.SetCols(kKolumnyPliku);
    if (ZapiszSiatke(plikSiatki_))
      ZmianyZapisane();
  }
  ProgressBar1.SetVisible(false);
}

// The question's Tak is the user's word to write the grid back.
void FrmDoBanku::ZapiszZmianyOkna() {
  if (plikSiatki_.empty())
    return;
  MSFlexGrid1.SetCols(kKolumnyPliku);
  if (ZapiszSiatke(plikSiatki_))
    ZmianyZapisane();
}

// A list not built yet leaves the heading row alone and says so; the window then
// holds no list a save could write. The grid loaded holds no changes.
void FrmDoBanku::WczytajSiatke() {
  const Wczytanie wczytanie(*this);
  plikSiatki_.clear();
  MSFlexGrid1.SetFixedRows(0);
  MSFlexGrid1.SetRows(1);
  MSFlexGrid1.SetCols(kKolumnyPliku);
  PokazRazem();
  if (!ZestawPrzelewowDozwolony())
    return;
  std::string sciezka;
  std::vector<RekordPrzelewu> przelewy;
  try {
    sciezka = SciezkaPrzelewow(miesiac_.dataListy);
    przelewy = CzytajPrzelewy(sciezka);
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      platform::MsgBox("Wykonaj zbiór ROR za okres " + miesiac_.Okres(), mb::kInformation,
                       TytulZestawieniaROR(Label5.Caption()));
    else
      PokazBladWLinii(e.Number(), kKrokOdczytu);
    return;
  }
  MSFlexGrid1.SetRows(static_cast<int>(przelewy.size()) + 1);
  int wiersz = 0;
  for (const RekordPrzelewu& r : przelewy) {
    ++wiersz;
    const std::string komorki[kKolumnyPliku] = {
        std::to_string(wiersz), r.Nazwisko, r.Imie,  r.NumerKonta,   TekstKwoty(r.Kwota),
        r.DataPrzelewu,         r.Adres,    r.Tresc, r.Pole9.Text(), r.Pole10.Text()};
    for (int c = 0; c < kKolumnyPliku; ++c)
      MSFlexGrid1.SetTextMatrix(wiersz, c, komorki[c]);
  }
  plikSiatki_ = sciezka;
  PokazRazem();
}

// Rows 1 on, numbered anew, the amount read as typed ("12,50" is 12.5); a failure
// leaves the previous file as it was.
bool FrmDoBanku::ZapiszSiatke(const std::string& sciezka) {
  const platform::MSFlexGrid& s = MSFlexGrid1;
  try {
    ZapiszCalyPlik(sciezka, "tymcz.ror", [&](platform::RecordWriter& plik) {
      for (int r = 1; r < s.Rows(); ++r) {
        ProgressBar1.SetValue(r);
        RekordPrzelewu p;
        p.Lp = r;
        p.Nazwisko = s.TextMatrix(r, 1);
        p.Imie = s.TextMatrix(r, 2);
        p.NumerKonta = s.TextMatrix(r, 3);
        p.Kwota = WartoscPola(s.TextMatrix(r, kKolumnaKwoty));
        p.DataPrzelewu = s.TextMatrix(r, 5);
        p.Adres = s.TextMatrix(r, 6);
        p.Tresc = s.TextMatrix(r, 7);
        p.Pole9 = s.TextMatrix(r, 8);
        p.Pole10 = s.TextMatrix(r, 9);
        ZapiszRekordPrzelewu(plik, p);
      }
    });
  } catch (const platform::RuntimeError& e) {
    PokazBladWLinii(e.Number(), kKrokZapisu);
    return false;
  }
  return true;
}

// The amounts are to the grosz, so their sum is too.
void FrmDoBanku::PokazRazem() {
  double razem = 0;
  for (int r = 1; r < MSFlexGrid1.Rows(); ++r)
    razem = Grosze(razem + WartoscPola(MSFlexGrid1.TextMatrix(r, kKolumnaKwoty)));
  txtkwotaRazem.SetText(TekstKwoty(razem));
}

}  // namespace trelvin
