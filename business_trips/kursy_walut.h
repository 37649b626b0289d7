// The exchange rate of a currency on a departure day, found in a sheet of the
// yearly exchange-rate workbook: dates in column A from row 3 on, one column
// per currency headed in rows 1 and 2.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/dates.h"

namespace trelvin {

// A cell's text: a date cell as yyyy-mm-dd, a number as its regional text, an
// empty cell as "". Rows and columns count from 1 (column 1 is A).
using KomorkaArkusza = std::function<std::string(int wiersz, int kolumna)>;

// The column of the currency: one of the table's ten codes its own column
// (USD B, EUR E, HUF F, CHF G, GBP H, JPY I, CZK J, DKK K, EEK L, SEK N) when
// that column's heading in row 1 or 2 holds the code; otherwise, and for any
// other code, the first column up to `kolumny` whose heading holds it. Nothing
// when none does.
std::optional<int> KolumnaWaluty(const KomorkaArkusza& komorka, int kolumny,
                                 const std::string& kod);

// How long after the table's last day a departure still takes that day's rate
// (a weekend and a few holidays); a later one has no rate in the sheet.
constexpr long kDniPoTabeli = 7;

// What the look-up found: the rate; no rate; a departure more than kDniPoTabeli
// days after the table's last day (the sheet ends too early); or a row whose
// rate cell is empty, 0 or below, or no number, which must never be taken as a
// rate of 0.
struct KursWaluty {
  enum class Stan { kZnaleziony, kBrak, kPoTabeli, kBezKursu };
  Stan stan = Stan::kBrak;
  std::string kurs;        // with kZnaleziony
  platform::Date dzien{};  // the table's last day with kPoTabeli, the row's with kBezKursu
  bool operator==(const KursWaluty&) const = default;

  static KursWaluty Znaleziony(std::string kurs);
  static KursWaluty PoTabeli(platform::Date ostatniDzien);
  static KursWaluty BezKursu(platform::Date dzienWiersza);
};

// The rate of the last row dated on or before the departure (rows 3 to 356,
// the first empty date ending the table), divided by the unit its heading
// quotes ("100 HUF" is per 100 units; a heading without a number is per one),
// in the form "##,####0.0000"; kBezKursu when the row's rate cell holds no
// number above 0. No rate when the currency has no column, no row is early enough or the row's
// date is no date; kPoTabeli when that row is the table's last and the
// departure lies more than kDniPoTabeli days after it.
KursWaluty KursZArkusza(const KomorkaArkusza& komorka, int kolumny, const std::string& kod,
                        platform::Date wyjazd);

}  // namespace trelvin
