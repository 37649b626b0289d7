// Deductions given as a fraction or percentage of a base.
#include "records/potracenie_ulamkowe.h"

#include "common/zmiene.h"

namespace trelvin {

bool PotracenieUlamkiem(double potracenie) {
  return potracenie > 0 && potracenie < 1;
}

double KwotaSkladkiZwiazkowej(double skladka, double podstawa) {
  if (!PotracenieUlamkiem(skladka))
    return skladka;
  return ZaokraglijDoGroszy(podstawa * skladka / 100);
}

}  // namespace trelvin
