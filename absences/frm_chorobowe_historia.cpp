// The sick-leave window's history of its list year: from each month's card
// file of its list the employee's first record, a row for a month with days
// paid by the payer or on behalf of the social insurer, and the year's sums.
// A card of the year made on a year changed since is named first
// (KartyOsobyPotwierdzone); Nie shows nothing. Nothing is written.
#include <optional>
#include <string>
#include <vector>

#include "absences/frm_chorobowe.h"
#include "absences/zrodla_miesiaca.h"
#include "annual_cards/siatki_kartoteki.h"
#include "common/global_state.h"
#include "common/okno_pracownika.h"
#include "common/sciezki.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/error.h"
#include "platform/text.h"
#include "printing/karty_list_potwierdzone.h"
#include "records/klucz_osoby.h"
#include "records/kody_nieobecnosci.h"
#include "records/rekord_karty.h"
#include "records/rekord_stawek.h"

namespace trelvin {
namespace {

// Builds the year's sick-leave grid and hides it again. After the user has confirmed the cards,
// the handler walks the twelve months of the list year, reads the employee's card for each, sorts
// the days and amounts of its four periods by who pays for the period's code, and adds a row if
// there are paid days. A closing row carries the year's sums. Rows are built as flat lists of
// cells, so their order must match the 22 columns here: two leading cells, four for each of four
// periods, then four sums.
const std::vector<KolumnaSiatki>& KolumnyHistorii() {
  static const std::vector<KolumnaSiatki> kolumny = {
      {" Chorobowe ", 1600},    {"Data Listy", 1100},     {" Od 1   ", 900},
      {" Do 1   ", 900},        {"KodPrze1", 900},        {"Kwota 1 ", 900},
      {" Od 2   ", 900},        {" Do 2   ", 900},        {"KodPrze2", 900},
      {"Kwota 2 ", 900},        {" Od 3   ", 900},        {" Do 3   ", 900},
      {"KodPrze3", 900},        {"Kwota 3 ", 900},        {" Od 4   ", -1},
      {" Do 4   ", -1},         {"KodPrze4", -1},         {"Kwota 4 ", -1},
      {"RazemDniPracod", 1500}, {"RazemKwotaPrac", 1500}, {"RazemDniZUS", 1500},
      {"RazemKwotaZUS", 1500},
  };
  return kolumny;
}

// One sick period of a card record as the history reads it.
struct OkresZKarty {
  platform::Variant od;
  platform::Variant doDnia;
  platform::Variant kod;
  // Already a number, unlike the other fields, because the days are added up directly; the amount
  // is converted where it is used.
  double dni;
  platform::Variant kwota;
};

// Periods must stay in the order 1 to 4, since their cells are appended in this order under the
// numbered headings.
std::vector<OkresZKarty> OkresyKarty(const RekordKarty& k) {
  return {{k.OkresOd1, k.OkresDo1, k.KodPrzerwy1, k.Liczbadni1, k.KwotaCh1},
          {k.OkresOd2, k.OkresDo2, k.KodPrzerwy2, k.Liczbadni2, k.KwotaCh2},
          {k.OkresOd3, k.OkresDo3, k.KodPrzerwy3, LiczbaPola(k.Liczbadni3), k.KwotaCh3},
          {k.OkresOd4, k.OkresDo4, k.KodPrzerwy4, LiczbaPola(k.Liczbadni4), k.KwotaCh4}};
}

// The year's sums of the days and amounts paid by each side.
struct SumyHistorii {
  double dniPlatnika = 0;
  double kwotaPlatnika = 0;
  double dniZUS = 0;
  double kwotaZUS = 0;
};

}  // namespace

void FrmChorobowe::cmdHistoriachorobowego_Click() {
  // Comes before the grid is touched, so a refusal leaves the window as it was.
  if (!KartyOsobyPotwierdzone(Pracownik(), OkresyRoku(Pracownik().Rok()), "Historia chorobowego",
                              CelPytania::kPobranie))
    return;
  try {
    MSFlexGrid9.SetVisible(true);
    PrzygotujKolumny(MSFlexGrid9, KolumnyHistorii());
    // Cuts the grid back to its heading row. Without this a second press would add the months
    // below those of the first.
    MSFlexGrid9.SetRows(1);
    const PracownikOkna& p = Pracownik();
    // The last two digits of the list date's year: "31-03-2005" gives "05", and March then becomes
    // "0503".
    const std::string rok = platform::Right(p.dataListy, 2);
    SumyHistorii sumy;
    bool jestKarta = false;
    // Counts the days of the months that get a row, days under codes nobody pays for included.
    // With 5 payer days and 3 unpaid ones it grows by 8, while the payer's sum grows by 5.
    double dniRazem = 0;
    for (int miesiac = 1; miesiac <= 12; ++miesiac) {
      const std::string okres = rok + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
      // A shared value that is left at the year's December after the loop, for example "0512".
      OkresKarty = okres;
      std::optional<RekordKarty> karta;
      // Has its own handler so that a month whose file cannot be read is passed over and the later
      // months are still shown.
      try {
        karta = KartaOsoby(SciezkaPlikuKart(p, okres), p.klucz);
      } catch (const platform::RuntimeError&) {
        continue;
      }
      if (!karta)
        continue;
      // Set before the test for paid days: a year with cards but no paid days shows zeros in the
      // sum row, while a year without a card shows blanks.
      jestKarta = true;
      SumyHistorii miesiaca;
      std::vector<std::string> komorki = {" Chorobowe ", karta->DataListy};
      for (const auto& okres : OkresyKarty(*karta)) {
        const double kwota = LiczbaPola(okres.kwota);
        switch (PlacacyZaKod(okres.kod)) {
          case Placacy::kPlatnik:
            miesiaca.dniPlatnika += okres.dni;
            miesiaca.kwotaPlatnika += kwota;
            break;
          case Placacy::kZUS:
            miesiaca.dniZUS += okres.dni;
            miesiaca.kwotaZUS += kwota;
            break;
          case Placacy::kNikt:
            break;
        }
        for (const platform::Variant* pozycja :
             {&okres.od, &okres.doDnia, &okres.kod, &okres.kwota})
          komorki.push_back(TekstPozycji(*pozycja));
      }
      // Added before the month can be skipped, so an amount recorded without paid days still
      // enters the year's sums.
      sumy.dniPlatnika += miesiaca.dniPlatnika;
      sumy.kwotaPlatnika += miesiaca.kwotaPlatnika;
      sumy.dniZUS += miesiaca.dniZUS;
      sumy.kwotaZUS += miesiaca.kwotaZUS;
      if (miesiaca.dniPlatnika + miesiaca.dniZUS == 0)
        continue;
      // The month's own sums come after the 2 + 4 * 4 = 18 cells gathered so far and so land in
      // the last four columns.
      for (const double wartosc :
           {miesiaca.dniPlatnika, miesiaca.kwotaPlatnika, miesiaca.dniZUS, miesiaca.kwotaZUS})
        komorki.push_back(TekstLiczby(wartosc));
      MSFlexGrid9.AddItem(WierszSiatki(komorki));
      for (const auto& okres : OkresyKarty(*karta))
        dniRazem += okres.dni;
      lbLacznaIloscDni.SetCaption(TekstLiczby(dniRazem));
    }
    // 18 cells stand before the sums, so the four values pushed below fall under the same headings
    // as in the month rows.
    std::vector<std::string> wierszSum(18, "");
    wierszSum[0] = " SUMA  ";
    wierszSum[1] = " Razem rok";
    for (const double suma : {sumy.dniPlatnika, sumy.kwotaPlatnika, sumy.dniZUS, sumy.kwotaZUS})
      wierszSum.push_back(jestKarta ? TekstLiczby(suma) : std::string());
    MSFlexGrid9.AddItem(WierszSiatki(wierszSum));
  } catch (const platform::RuntimeError&) {
  }
  cmdWylaczHistorie.SetVisible(true);
}

void FrmChorobowe::cmdWylaczHistorie_Click() {
  // The rows stay in the hidden grid; the next press of the history button clears them.
  cmdWylaczHistorie.SetVisible(false);
  MSFlexGrid9.SetVisible(false);
}

}  // namespace trelvin
