// The number of days of a calendar month.
#include "common/dni_miesiaca.h"

#include "platform/dates.h"

namespace trelvin {

int DniMiesiaca(int rok, int miesiac) {
  const platform::Date pierwszyNastepnego = platform::DateSerial(rok, miesiac + 1, 1);
  return platform::Day(platform::DateAdd("d", -1, pierwszyNastepnego));
}

}  // namespace trelvin
