// The dates and day counts of absence periods.
#include "absences/daty_nieobecnosci.h"

#include <algorithm>
#include <limits>

#include "common/liczby_wpisane.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

// Converts absence dates between text and calendar values and counts the days of periods. Reading
// typed text is left to the shared helpers; the functions here add the inclusive count, the
// clipping to the list month and the 16-bit limit. They share no state, so no order of calls is
// needed.
std::optional<platform::Date> DataNieobecnosci(std::string_view tekst) {
  return DataWpisana(tekst, UkladDaty::kCiagiem);
}

std::string TekstDatyNieobecnosci(platform::Date data) {
  const std::string tekst = platform::DateText(data);  // dd-mm-rrrr
  // Offsets 0, 3 and 6 step over the hyphens: "10-03-2005" gives "10032005".
  return tekst.substr(0, 2) + tekst.substr(3, 2) + tekst.substr(6, 4);
}

int DniOkresu(platform::Date od, platform::Date doDnia) {
  return static_cast<int>(platform::DateDiff("d", od, doDnia)) + 1;
}

int DniMiesiacaListy(const std::string& dataListy) {
  const int miesiac = platform::CInt(platform::Mid(dataListy, 4, 2));
  const int rok = platform::CInt(platform::Mid(dataListy, 7, 4));
  if (miesiac < 1 || miesiac > 12)
    throw platform::RuntimeError(platform::err::kInvalidCall, "Invalid procedure call or argument");
  return DniMiesiaca(rok, miesiac);
}

std::optional<OkresNieobecnosci> OkresWMiesiacuListy(OkresNieobecnosci okres,
                                                     const std::string& dataListy) {
  const int dni = DniMiesiacaListy(dataListy);
  const int miesiac = platform::CInt(platform::Mid(dataListy, 4, 2));
  const int rok = platform::CInt(platform::Mid(dataListy, 7, 4));
  okres.od = std::max(okres.od, platform::DateSerial(rok, miesiac, 1));
  okres.doDnia = std::min(okres.doDnia, platform::DateSerial(rok, miesiac, dni));
  // A period outside the month comes out with crossed ends: 1 to 5 February clipped to March would
  // run from 1 March to 5 February.
  if (okres.doDnia < okres.od)
    return std::nullopt;
  return okres;
}

std::int16_t CaleDni(std::string_view tekst) {
  const double dni =
      platform::RoundDecimal(LiczbaWpisana(tekst).value_or(0), 0, platform::Rounding::kHalfEven);
  // Tested after the rounding and before the cast, which cannot hold more: 32767.5 rounds to 32768
  // and gives 0.
  if (dni < 0 || dni > std::numeric_limits<std::int16_t>::max())
    return 0;
  return static_cast<std::int16_t>(dni);
}

}  // namespace trelvin
