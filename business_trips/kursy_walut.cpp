// The rate look-up in a sheet of cell texts: the currency's column by the fixed
// table or by its heading, the row by the departure date, the quoted unit, and
// a departure past the table's end.
#include "business_trips/kursy_walut.h"

#include <utility>

#include "platform/dates.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {
namespace {

constexpr int kPierwszyWiersz = 3;
constexpr int kOstatniWiersz = 356;

struct StalaKolumna {
  const char* kod;
  int kolumna;
};
constexpr StalaKolumna kStaleKolumny[] = {{"USD", 2},  {"EUR", 5}, {"HUF", 6},  {"CHF", 7},
                                          {"GBP", 8},  {"JPY", 9}, {"CZK", 10}, {"DKK", 11},
                                          {"EEK", 12}, {"SEK", 14}};

bool NaglowekZawiera(const KomorkaArkusza& komorka, int kolumna, const std::string& kod) {
  for (int wiersz = 1; wiersz <= 2; ++wiersz) {
    if (platform::InStr(platform::UCase(komorka(wiersz, kolumna)), kod) > 0)
      return true;
  }
  return false;
}

// The number of units the column's heading quotes the rate for.
double Jednostka(const KomorkaArkusza& komorka, int kolumna, const std::string& kod) {
  for (int wiersz = 1; wiersz <= 2; ++wiersz) {
    const std::string naglowek = komorka(wiersz, kolumna);
    if (platform::InStr(platform::UCase(naglowek), kod) == 0)
      continue;
    const double jednostka = platform::Val(naglowek);
    return jednostka > 0 ? jednostka : 1;
  }
  return 1;
}

}  // namespace

KursWaluty KursWaluty::Znaleziony(std::string kurs) {
  KursWaluty k;
  k.stan = Stan::kZnaleziony;
  k.kurs = std::move(kurs);
  return k;
}

KursWaluty KursWaluty::PoTabeli(platform::Date ostatniDzien) {
  KursWaluty k;
  k.stan = Stan::kPoTabeli;
  k.dzien = ostatniDzien;
  return k;
}

KursWaluty KursWaluty::BezKursu(platform::Date dzienWiersza) {
  KursWaluty k;
  k.stan = Stan::kBezKursu;
  k.dzien = dzienWiersza;
  return k;
}

std::optional<int> KolumnaWaluty(const KomorkaArkusza& komorka, int kolumny,
                                 const std::string& kod) {
  // A sheet laid out otherwise than the table says keeps the code's rate under
  // another heading, so the fixed column counts only when its heading agrees.
  for (const StalaKolumna& s : kStaleKolumny) {
    if (kod == s.kod && NaglowekZawiera(komorka, s.kolumna, kod))
      return s.kolumna;
  }
  if (kod.empty())
    return std::nullopt;
  for (int kolumna = 2; kolumna <= kolumny; ++kolumna) {
    if (NaglowekZawiera(komorka, kolumna, kod))
      return kolumna;
  }
  return std::nullopt;
}

KursWaluty KursZArkusza(const KomorkaArkusza& komorka, int kolumny, const std::string& kod,
                        platform::Date wyjazd) {
  const std::optional<int> kolumna = KolumnaWaluty(komorka, kolumny, kod);
  if (!kolumna)
    return {};
  const std::string klucz = platform::Format(wyjazd, "yyyy-mm-dd");
  std::optional<int> znaleziony;
  bool pozniejszyWiersz = false;
  for (int wiersz = kPierwszyWiersz; wiersz <= kOstatniWiersz; ++wiersz) {
    const std::string data = komorka(wiersz, 1);
    if (data.empty())
      break;
    if (data > klucz) {
      pozniejszyWiersz = true;
      break;
    }
    znaleziony = wiersz;
  }
  if (!znaleziony)
    return {};
  const std::string data = komorka(*znaleziony, 1);
  if (!platform::IsDate(data))
    return {};
  const platform::Date dzien = platform::DateOf(platform::CDate(data));
  if (!pozniejszyWiersz && platform::DateDiff("d", dzien, wyjazd) > kDniPoTabeli)
    return KursWaluty::PoTabeli(dzien);
  const std::string kurs = komorka(*znaleziony, *kolumna);
  if (!platform::IsNumeric(kurs) || platform::CDbl(kurs) <= 0)
    return KursWaluty::BezKursu(dzien);
  return KursWaluty::Znaleziony(platform::FormatNumber(
      platform::CDbl(kurs) / Jednostka(komorka, *kolumna, kod), "##,####0.0000"));
}

}  // namespace trelvin
