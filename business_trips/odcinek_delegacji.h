// One leg of a trip worked out from its entry texts: the days and hours between
// departure and arrival, the number of daily allowances, the amount in the
// currency and in PLN, with the texts the window shows for them.
#pragma once

#include <optional>
#include <string>

namespace trelvin {

// The texts of a leg as typed: dates "dd-mm-rrrr", hours "hh,mm", the daily
// allowance and the exchange rate in the regional form.
struct WpisOdcinka {
  std::string dataW;
  std::string godzinaW;
  std::string dataP;
  std::string godzinaP;
  std::string stawka;
  std::string kurs;
};

struct WynikOdcinka {
  double dni = 0;
  double godziny = 0;  // the minutes as hundredths: 5 hours 45 minutes is 5.45
  double iloscDiet = 0;
  double kwotaWaluty = 0;
  double wartoscPLN = 0;
  std::string razemGodzin;  // days × 24 + hours by "##,##00.00"
  std::string kurs;         // the rate box's text by "#,####0.0000"
};

// The leg worked out, or nothing when the arrival comes before the departure
// (years, then months, then days compared). A date or hour part is the number
// its characters begin with: an hour "8:30" is 8 and 30. Days are counted by
// the calendar, so a leg into the next month or year counts as many days as lie
// between; the hours are always arrival hour less departure hour.
std::optional<WynikOdcinka> WyliczOdcinek(const WpisOdcinka& wpis);

// An hour box's text as the leg keeps it, "hh,mm": the hour from 0 to 23 alone
// ("8" gives "08,00") or with its two-digit minutes from 00 to 59 after a
// colon, a comma or a point ("8:30", "8,30" and "8.30" give "08,30"), blanks
// around it left out. Nothing for any other text ("830", "7 30", "8,5",
// "25,00", "12,75"), which would give an hour its characters happen to make.
std::optional<std::string> GodzinaWpisana(const std::string& tekst);

// A typed amount: its commas made points, the number it begins with (0 for none).
double KwotaWpisana(const std::string& tekst);

}  // namespace trelvin
