// The leg computation: date parts, days and hours, allowances by the hours
// left over, the amounts in the currency and in PLN.
#include "business_trips/odcinek_delegacji.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>

#include "common/zmiene.h"
#include "platform/dates.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

struct Data {
  int dzien, miesiac, rok;
};

Data CzesciDaty(const std::string& data) {
  return {static_cast<int>(platform::Val(platform::Left(data, 2))),
          static_cast<int>(platform::Val(platform::Mid(data, 4, 2))),
          platform::CLng(platform::Val(platform::Right(data, 4)))};
}

bool Wczesniej(const Data& a, const Data& b) {
  return std::tie(a.rok, a.miesiac, a.dzien) < std::tie(b.rok, b.miesiac, b.dzien);
}

// Days between the two dates; within one month the difference of the days, so
// that a day past the month's end still counts as typed.
double DniMiedzy(const Data& w, const Data& p) {
  if (w.rok == p.rok && w.miesiac == p.miesiac)
    return p.dzien - w.dzien;
  return static_cast<double>(platform::DateDiff("d",
                                                platform::DateSerial(w.rok, w.miesiac, w.dzien),
                                                platform::DateSerial(p.rok, p.miesiac, p.dzien)));
}

// Arrival hour less departure hour, the minutes carried as hundredths.
double GodzinyMiedzy(const std::string& godzinaW, const std::string& godzinaP) {
  const double hW = platform::Val(platform::Left(godzinaW, 2));
  const double mW = platform::Val(platform::Right(godzinaW, 2));
  const double hP = platform::Val(platform::Left(godzinaP, 2));
  const double mP = platform::Val(platform::Right(godzinaP, 2));
  const double minuty = mP < mW ? -1 + (mP + 60 - mW) / 100 : (mP - mW) / 100;
  return BezResztyBinarnej(hP - hW + minuty);
}

// The part of an allowance the hours left over give.
double CzescDiety(double godziny) {
  if (godziny < 8)
    return 0;
  if (godziny < 12)
    return 0.5;
  return 1;
}

}  // namespace

double KwotaWpisana(const std::string& tekst) {
  return platform::Val(PrzecinekNaKropke(tekst));
}

std::optional<std::string> GodzinaWpisana(const std::string& tekst) {
  const std::string t = platform::Trim(tekst);
  const std::size_t znak = t.find_first_of(":,.");
  const std::string godzina = t.substr(0, znak);
  const std::string minuty = znak == std::string::npos ? "00" : t.substr(znak + 1);
  const auto cyfry = [](const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (godzina.empty() || godzina.size() > 2 || minuty.size() != 2 || !cyfry(godzina) ||
      !cyfry(minuty) || std::stoi(godzina) > 23 || std::stoi(minuty) > 59)
    return std::nullopt;
  return (godzina.size() == 1 ? "0" : "") + godzina + "," + minuty;
}

std::optional<WynikOdcinka> WyliczOdcinek(const WpisOdcinka& wpis) {
  const Data w = CzesciDaty(wpis.dataW);
  const Data p = CzesciDaty(wpis.dataP);
  if (Wczesniej(p, w))
    return std::nullopt;
  WynikOdcinka wynik;
  wynik.dni = DniMiedzy(w, p);
  wynik.godziny = GodzinyMiedzy(wpis.godzinaW, wpis.godzinaP);
  wynik.iloscDiet = wynik.dni + CzescDiety(wynik.godziny);
  wynik.razemGodzin =
      platform::FormatNumber(BezResztyBinarnej(wynik.dni * 24 + wynik.godziny), "##,##00.00");
  wynik.kwotaWaluty = BezResztyBinarnej(wynik.iloscDiet * KwotaWpisana(wpis.stawka));
  wynik.kurs = platform::Format(std::string_view(wpis.kurs), "#,####0.0000");
  wynik.wartoscPLN = ZaokraglijDoGroszy(KwotaWpisana(wynik.kurs) * wynik.kwotaWaluty);
  return wynik;
}

}  // namespace trelvin
