// The loading of the annual card's main grid: the window's employee's record of
// each of the twelve card files of the window's year, one row each, a row for
// each missing file, and the year's totals marked in yellow; and those totals
// read again.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/klucz_karty.h"
#include "annual_cards/kolumny_karty.h"
#include "annual_cards/koszty_miesiaca.h"
#include "annual_cards/osoba_kartoteki.h"
#include "annual_cards/siatki_kartoteki.h"
#include "common/bledy.h"
#include "common/sciezki.h"
#include "common/wartosci_stawek.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "platform/error.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/rekord_karty.h"
#include "records/stawki_roku.h"

namespace trelvin {
namespace {

// The step numbers a failure message names.
constexpr int kKrokSiatki = 0;
constexpr int kKrokNaglowkow = 6;
constexpr int kKrokOdczytu = 5;
constexpr int kKrokFunduszy = 13;
constexpr int kKrokRazem = 4;
constexpr int kKrokZaznaczenia = 44;

std::string TekstWiersza(const WartosciWiersza& wartosci) {
  std::vector<std::string> komorki;
  komorki.reserve(wartosci.size());
  for (const platform::Variant& wartosc : wartosci)
    komorki.push_back(TekstPozycji(wartosc));
  return WierszSiatki(komorki);
}

// The period of the month of the employee's year ("2503" for March 2025).
std::string OkresMiesiacaRoku(const OsobaKartoteki& osoba, int miesiac) {
  return osoba.rok + platform::Right("0" + std::to_string(miesiac), 2);
}

// The employee's records in the month's file of his year; false when the file
// (or the whole card folder) is missing. A failure while reading is shown
// (`uszkodzony`) and keeps the records read before it.
std::optional<std::vector<RekordKarty>> KartyMiesiaca(const OsobaKartoteki& osoba,
                                                      const std::string& okres, bool& uszkodzony) {
  std::vector<RekordKarty> karty;
  bool otwarty = false;
  try {
    platform::RecordReader plik(SciezkaPlikuKart(osoba, okres));
    otwarty = true;
    while (!plik.Eof()) {
      RekordKarty karta = CzytajRekordKarty(plik);
      if (KluczKarty(karta) == osoba.klucz)
        karty.push_back(std::move(karta));
    }
  } catch (const platform::RuntimeError& blad) {
    if (!otwarty && BrakPliku(blad.Number()))
      return std::nullopt;
    PokazBladKroku(blad.Number(), kKrokOdczytu);
    uszkodzony = true;
  }
  return karty;
}

// The month of the employee's cards over every list of the set, which decides
// their funds at the year's rates; none without the rates or when a file of
// the month cannot be read (a failure of another file than the card file
// already told is told by its step).
std::optional<MiesiacFunduszuPracy> MiesiacFunduszy(const OsobaKartoteki& osoba,
                                                    const std::string& okres,
                                                    const std::optional<StawkiRoku>& stawki,
                                                    bool kartyUszkodzone) {
  if (!stawki || kartyUszkodzone)
    return std::nullopt;
  try {
    return MiesiacFunduszuPracy::Wczytaj(osoba, okres, *stawki);
  } catch (const platform::RuntimeError& blad) {
    PokazBladKroku(blad.Number(), kKrokFunduszy);
    return std::nullopt;
  }
}

// Reads the employee's records in the month's file of his year: each one's
// grid values, the funds his month over every list of the set gives him at the
// year's rates `stawki` (none without them), go to `wiersz` and into the sums.
// False when the file (or the whole card folder) is missing.
bool CzytajMiesiac(const OsobaKartoteki& osoba, int miesiac,
                   const std::optional<StawkiRoku>& stawki, SumyRoku& sumy,
                   const std::function<void(const WartosciWiersza&)>& wiersz) {
  const std::string okres = OkresMiesiacaRoku(osoba, miesiac);
  bool uszkodzony = false;
  const std::optional<std::vector<RekordKarty>> karty = KartyMiesiaca(osoba, okres, uszkodzony);
  if (!karty)
    return false;
  const std::optional<MiesiacFunduszuPracy> fundusze =
      karty->empty() ? std::nullopt : MiesiacFunduszy(osoba, okres, stawki, uszkodzony);
  for (const RekordKarty& karta : *karty) {
    const double koszty = KosztyMiesiacaKartoteki(
        osoba, okres, karta, stawki ? WartosciStawek(*stawki) : WartosciStawek{});
    const WartosciWiersza wartosci =
        WartosciMiesiaca(miesiac, karta, koszty,
                         fundusze ? std::optional(fundusze->FunduszeKarty(karta)) : std::nullopt);
    wiersz(wartosci);
    sumy.Dodaj(wartosci, karta);
  }
  return true;
}

}  // namespace

void FrmKartotekaRoczna::WczytajRok() {
  int krok = kKrokSiatki;
  try {
    MSFlexGrid1.SetCols(kKolumnyKarty);
    MSFlexGrid1.SetColWidth(0, 600);
    MSFlexGrid1.SetColWidth(58, 2600);
    krok = kKrokNaglowkow;
    const std::vector<std::string>& naglowki = NaglowkiKolumnKarty();
    for (int kolumna = 0; kolumna < static_cast<int>(naglowki.size()); ++kolumna)
      MSFlexGrid1.SetTextMatrix(0, kolumna, naglowki[kolumna]);
    StylNaglowka(MSFlexGrid1, kKolumnyKarty - 1);
    lbRok.SetCaption(osoba_.Rok());
    SumyRoku sumy;
    const std::optional<StawkiRoku> stawki = StawkiRokuJesliSa(osoba_.Rok());
    const auto dodajWiersz = [this](const WartosciWiersza& wartosci) {
      MSFlexGrid1.AddItem(TekstWiersza(wartosci));
    };
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      if (!CzytajMiesiac(osoba_, miesiac, stawki, sumy, dodajWiersz))
        MSFlexGrid1.AddItem(std::to_string(miesiac) + "\tBrak\tkartoteki");
    }
    krok = kKrokRazem;
    MSFlexGrid1.AddItem(TekstWiersza(sumy.Wiersz()));
    krok = kKrokZaznaczenia;
    const int razem = MSFlexGrid1.Rows() - 1;
    KolorujBlok(MSFlexGrid1, razem, razem, 1, kKolumnyKarty - 1, platform::color::kYellow);
  } catch (const platform::RuntimeError& blad) {
    PokazBladKroku(blad.Number(), krok);
  }
}

// The year's totals read again from the twelve files into the last row, the
// other rows as they are.
void FrmKartotekaRoczna::OdswiezRazem() {
  SumyRoku sumy;
  const std::optional<StawkiRoku> stawki = StawkiRokuJesliSa(osoba_.Rok());
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    CzytajMiesiac(osoba_, miesiac, stawki, sumy, [](const WartosciWiersza&) {});
  const WartosciWiersza razem = sumy.Wiersz();
  const int wiersz = MSFlexGrid1.Rows() - 1;
  for (int kolumna = 0; kolumna < static_cast<int>(razem.size()); ++kolumna)
    MSFlexGrid1.SetTextMatrix(wiersz, kolumna, TekstPozycji(razem[kolumna]));
}

}  // namespace trelvin
