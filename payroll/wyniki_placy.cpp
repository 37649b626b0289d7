// The sum of a month's pay components.
#include "payroll/wyniki_placy.h"

namespace trelvin {

// Adds the component fields as plain doubles, unrounded and with negative amounts lowering the
// total; a component newly added to WynikiPlacy counts only once it is listed here too.
double SumaSkladnikowMiesiaca(const WynikiPlacy& w) {
  return w.ZasadniczaMiesiaca + w.FunkcyjnyMiesiaca + w.StazowyMiesiaca + w.PremiaMiesiaca +
         w.SpecjalnyMiesiaca + w.InnyMiesiaca + w.MotywacyjnyMiesiaca + w.WiejskiMiesiaca +
         w.SpecjalistycznyMiesiaca + w.WychowawczyMiesiaca + w.TrudnosciowyMiesiaca +
         w.EkwiwalentMiesiaca + w.NocnyMiesiaca + w.WyrownaniaMiesiaca + w.SzkodliwyMiesiaca +
         w.MieszkaniowyMiesiaca;
}

}  // namespace trelvin
