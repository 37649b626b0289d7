// Who pays for a sick period, by its absence code.
#include "records/kody_nieobecnosci.h"

#include "platform/numbers.h"

namespace trelvin {

Placacy PlacacyZaKod(const platform::Variant& kod) {
  const double numer = platform::Val(kod.Text());
  if (numer == 331 || numer == 333)
    return Placacy::kPlatnik;
  if (numer == 311 || numer == 312 || numer == 313 || numer == 314 || numer == 121)
    return Placacy::kZUS;
  return Placacy::kNikt;
}

}  // namespace trelvin
