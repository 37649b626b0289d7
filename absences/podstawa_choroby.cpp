// The sickness a base belongs to: its first day and the base kept from an
// earlier incapacity, found on the cards of the months before the list month.
#include "absences/podstawa_choroby.h"

#include <algorithm>
#include <chrono>

#include "absences/daty_nieobecnosci.h"
#include "absences/zrodla_miesiaca.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

// Months counted from the year 0, so that two months subtract.
int NumerMiesiaca(int rok, int miesiac) {
  // With January as 0 within its year, OkresyMiesiecy gets the month back as m / 12 and m % 12 +
  // 1: October 2026 is 24321, which gives 2026 and 9 + 1.
  return rok * 12 + miesiac - 1;
}

int NumerMiesiaca(platform::Date data) {
  return NumerMiesiaca(platform::Year(data), platform::Month(data));
}

int NumerKodu(const platform::Variant& kod) {
  return static_cast<int>(platform::Val(kod.Text()));
}

bool NiezdolnoscDoPracy(int kod) {
  return kod == 331 || kod == 333 || kod == 313 || kod == 314;
}

void DodajOkres(std::vector<OkresChorobyKarty>& okresy, const std::string& od,
                const std::string& doDnia, const platform::Variant& kod, double srednia) {
  const auto poczatek = DataNieobecnosci(od);
  const auto koniec = DataNieobecnosci(doDnia);
  // A period with an unreadable date or another code is dropped, but one with a base of 0 stays,
  // since it can still link a continuing benefit.
  if (poczatek && koniec && KodSwiadczeniaChorobowego(kod))
    okresy.push_back({*poczatek, *koniec, srednia, NumerKodu(kod)});
}

// The periods of the months `od` to `doMiesiaca` (numbers of months) before
// the list month.
std::vector<OkresChorobyKarty> OkresyMiesiecy(int od, int doMiesiaca,
                                              const OkresyMiesiaca& okresyMiesiaca) {
  // The periods come oldest month first, and the result is empty when `od` is after `doMiesiaca`.
  std::vector<OkresChorobyKarty> wszystkie;
  for (int m = od; m <= doMiesiaca; ++m) {
    const auto okresy = okresyMiesiaca(m / 12, m % 12 + 1);
    wszystkie.insert(wszystkie.end(), okresy.begin(), okresy.end());
  }
  return wszystkie;
}

std::string TekstDaty(platform::Date data) {
  return platform::DateText(data);
}

std::string TekstMiesiaca(platform::Date data) {
  // Cuts the day off: "03-11-2026" becomes "11-2026".
  return platform::Mid(platform::DateText(data), 4, 7);
}

// How the base window names a benefit, with the words that agree with it.
struct NazwaSwiadczenia {
  std::string nazwa;
  // The verbs follow the gender of the name, and `jego` is the possessive that refers back to it.
  const char* zaczelo;
  const char* skonczylo;
  const char* jego;
};

NazwaSwiadczenia NazwaKodu(int kod) {
  switch (kod) {
    case 311:
      return {"zasiłek macierzyński", "zaczął", "skończył", "jego"};
    case 312:
      return {"zasiłek opiekuńczy", "zaczął", "skończył", "jego"};
    case 321:
      return {"świadczenie rehabilitacyjne", "zaczęło", "skończyło", "jego"};
    default:
      return {"niezdolność do pracy", "zaczęła", "skończyła", "jej"};
  }
}

std::string ZDuzejLitery(const std::string& tekst) {
  return platform::UCase(platform::Left(tekst, 1)) + platform::Mid(tekst, 2);
}

// A period continues a benefit of the same kind: an incapacity another
// incapacity, any other benefit one of its own code.
bool TegoRodzaju(int kod, int kodSwiadczenia) {
  // Code 331 goes on from 314, but 311 does not go on from 312.
  return NiezdolnoscDoPracy(kod) ? NiezdolnoscDoPracy(kodSwiadczenia) : kod == kodSwiadczenia;
}

}  // namespace

bool KodSwiadczeniaChorobowego(const platform::Variant& kod) {
  const int numer = NumerKodu(kod);
  return NiezdolnoscDoPracy(numer) || numer == 311 || numer == 312 || numer == 321;
}

std::vector<OkresChorobyKarty> OkresySwiadczenKarty(const RekordKarty& k) {
  std::vector<OkresChorobyKarty> okresy;
  DodajOkres(okresy, k.OkresOd1, k.OkresDo1, k.KodPrzerwy1, k.SredniaCH1);
  DodajOkres(okresy, k.OkresOd2.Text(), k.OkresDo2.Text(), k.KodPrzerwy2, k.SredniaCH2);
  DodajOkres(okresy, k.OkresOd3.Text(), k.OkresDo3.Text(), k.KodPrzerwy3, k.SredniaCH3);
  DodajOkres(okresy, k.OkresOd4.Text(), k.OkresDo4.Text(), k.KodPrzerwy4, k.SredniaCH4);
  return okresy;
}

PodstawaChoroby UstalPodstaweChoroby(platform::Date pierwszyDzien, int kod, int rokListy,
                                     int miesiacListy, const OkresyMiesiaca& okresyMiesiaca) {
  using std::chrono::days;
  using std::chrono::sys_days;
  // The last month whose cards count; the list month's own card is left out. For a list of 11-2026
  // this is October 2026.
  const int przedListy = NumerMiesiaca(rokListy, miesiacListy) - 1;
  PodstawaChoroby choroba{pierwszyDzien, kod, std::nullopt, std::nullopt};
  // A benefit continues back month by month through periods of its kind; each
  // step looks at the month it began in and the month before.
  for (bool ciagla = true; ciagla;) {
    ciagla = false;
    const int miesiac = NumerMiesiaca(choroba.poczatek);
    for (const OkresChorobyKarty& okres :
         OkresyMiesiecy(miesiac - 1, std::min(miesiac, przedListy), okresyMiesiaca)) {
      // Counting in days carries the step over a month's end: 31-10 plus one day is 01-11. The
      // period must also begin before the present start, so the start moves back at each match and
      // the loop ends even on a card with reversed dates.
      if (TegoRodzaju(okres.kod, kod) &&
          sys_days{okres.doDnia} + days{1} == sys_days{choroba.poczatek} &&
          okres.od < choroba.poczatek) {
        choroba.poczatek = okres.od;
        // Going back, an earlier period's base replaces a later one's, while a base of 0 leaves
        // the one already found.
        if (okres.srednia > 0)
          choroba.zachowana = okres.srednia;
        ciagla = true;
      }
    }
  }
  // Returning with `koniecPoprzedniej` empty is what tells OpisPodstawyChoroby that the benefit
  // continued. A continued benefit with no base on its cards goes on to the search below.
  if (choroba.zachowana)
    return choroba;
  // Taken again because the loop may have moved the start to an earlier month.
  const int miesiac = NumerMiesiaca(choroba.poczatek);
  std::optional<OkresChorobyKarty> poprzednia;
  for (const OkresChorobyKarty& okres :
       OkresyMiesiecy(miesiac - 3, std::min(miesiac, przedListy), okresyMiesiaca)) {
    // Any benefit counts here, whatever its kind. The end date is tested itself, not just the
    // card's month. For a start on 11-01-2027 the cards of October to December 2026 are read, and
    // an end on 06-11-2026 wins over 31-10-2026. On equal end dates the first one found stays.
    if (okres.doDnia < choroba.poczatek && NumerMiesiaca(okres.doDnia) >= miesiac - 3 &&
        (!poprzednia || poprzednia->doDnia < okres.doDnia))
      poprzednia = okres;
  }
  // The base is checked after the latest benefit is chosen, so a latest one with a base of 0 means
  // nothing is kept, even if an older one had a base.
  if (poprzednia && poprzednia->srednia > 0) {
    choroba.zachowana = poprzednia->srednia;
    choroba.koniecPoprzedniej = poprzednia->doDnia;
    choroba.kodPoprzedniej = poprzednia->kod;
  }
  return choroba;
}

std::string OpisPodstawyChoroby(const PodstawaChoroby& choroba) {
  const NazwaSwiadczenia swiadczenie = NazwaKodu(choroba.kod);
  const std::string poczatek = TekstDaty(choroba.poczatek);
  const std::string podmiot = ZDuzejLitery(swiadczenie.nazwa);
  // The two optional fields choose the sentence: no kept base means a fresh computation, a base
  // without an end date a continued benefit, and both an earlier benefit that had ended.
  if (!choroba.zachowana)
    return podmiot + " od " + poczatek + ": podstawa z 12 miesięcy przed miesiącem " +
           TekstMiesiaca(choroba.poczatek) + ", w którym się " + swiadczenie.zaczelo + ".";
  const std::string podstawa = TekstKwoty(*choroba.zachowana);
  if (!choroba.koniecPoprzedniej)
    return podmiot + " trwa bez przerwy od " + poczatek + ": podstawa ustalona na " +
           swiadczenie.jego + " początku, " + podstawa + ", nie jest liczona ponownie.";
  const std::string przedUplywem = podmiot + " od " + poczatek + " " + swiadczenie.zaczelo +
                                   " się przed upływem 3 miesięcy kalendarzowych od miesiąca, "
                                   "w którym ";
  const std::string koniec = " (" + TekstDaty(*choroba.koniecPoprzedniej) + "): ";
  // Between two incapacities "poprzednia" is enough. Other pairs, even two of the same code such
  // as 312 after 312, name the earlier benefit.
  if (NiezdolnoscDoPracy(choroba.kod) && NiezdolnoscDoPracy(choroba.kodPoprzedniej))
    return przedUplywem + "skończyła się poprzednia" + koniec + "podstawa poprzedniej, " +
           podstawa + ", nie jest liczona ponownie.";
  // From here the words agree with the earlier benefit, while the opening verb agreed with the new
  // one: 331 after 311 gives "zaczęła się", then "skończył się zasiłek macierzyński" and "jego
  // podstawa".
  const NazwaSwiadczenia poprzednie = NazwaKodu(choroba.kodPoprzedniej);
  return przedUplywem + poprzednie.skonczylo + " się " + poprzednie.nazwa + koniec +
         poprzednie.jego + " podstawa, " + podstawa + ", nie jest liczona ponownie.";
}

}  // namespace trelvin
