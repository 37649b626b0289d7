// The loading of the annual card's main grid: the employee's record of each of
// the twelve card files of the list year, one row each, a row for each missing
// file, and the year's totals marked in yellow.
#include <string>

#include "annual_cards/bledy_kartoteki.h"
#include "annual_cards/frm_kartoteka_roczna.h"
#include "annual_cards/klucz_karty.h"
#include "annual_cards/kolumny_karty.h"
#include "annual_cards/siatki_kartoteki.h"
#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/rekord_karty.h"

namespace trelvin {
namespace {

// The step numbers a failure message names.
constexpr int kKrokSiatki = 0;
constexpr int kKrokNaglowkow = 6;
constexpr int kKrokOdczytu = 5;
constexpr int kKrokWiersza = 13;
constexpr int kKrokSum = 3;
constexpr int kKrokRazem = 4;
constexpr int kKrokZaznaczenia = 44;

std::string TekstWiersza(const WartosciWiersza& wartosci) {
  std::vector<std::string> komorki;
  komorki.reserve(wartosci.size());
  for (const platform::Variant& wartosc : wartosci)
    komorki.push_back(TekstPozycji(wartosc));
  return WierszSiatki(komorki);
}

// Appends a row for each of the employee's records in the month's file, or the
// missing-file row when the file (or the whole card folder) is missing. A
// failure while reading leaves the rest of the month.
void WczytajMiesiac(platform::MSFlexGrid& siatka, int miesiac, const std::string& sciezka,
                    SumyRoku& sumy) {
  int krok = kKrokOdczytu;
  bool otwarty = false;
  try {
    platform::RecordReader plik(sciezka);
    otwarty = true;
    while (!plik.Eof()) {
      krok = kKrokOdczytu;
      RekordKarty karta = CzytajRekordKarty(plik);
      const std::string klucz = KluczKarty(karta);
      WpiszDoBufora(karta);
      if (klucz != IdWybranejOsoby)
        continue;
      krok = kKrokWiersza;
      const WartosciWiersza wiersz = WartosciMiesiaca(miesiac, karta);
      siatka.AddItem(TekstWiersza(wiersz));
      krok = kKrokSum;
      sumy.Dodaj(wiersz, karta);
    }
  } catch (const platform::RuntimeError& blad) {
    if (!otwarty && BrakPliku(blad)) {
      siatka.AddItem(std::to_string(miesiac) + "\tBrak\tkartoteki");
      return;
    }
    PokazBladKartoteki(blad, krok);
  }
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
    const std::string rok = platform::Right(DataListy, 2);
    SumyRoku sumy;
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      const std::string okres = rok + platform::Right("0" + std::to_string(miesiac), 2);
      lbRok.SetCaption(rok);
      WczytajMiesiac(MSFlexGrid1, miesiac, SciezkaPlikuKart(okres), sumy);
    }
    krok = kKrokRazem;
    MSFlexGrid1.AddItem(TekstWiersza(sumy.Wiersz()));
    krok = kKrokZaznaczenia;
    const int razem = MSFlexGrid1.Rows() - 1;
    KolorujBlok(MSFlexGrid1, razem, razem, 1, kKolumnyKarty - 1, platform::color::kYellow);
  } catch (const platform::RuntimeError& blad) {
    PokazBladKartoteki(blad, krok);
  }
}

}  // namespace trelvin
