// The frame of the wage calculation: the rates, the employee's pay and person
// records, the holiday pay and the day counts, then the stages in order.
#include "payroll/wylicz_wyplate.h"

#include "payroll/wage_results.h"
#include "records/rekord_osoby.h"
#include "records/rekord_placy.h"
#include "shell/global_state.h"

namespace trelvin {

bool WyliczWyplate() {
  ZerujWynikiPlacy();
  auto placa = ZnajdzPlace(SciezkaPlac, IdWybranejOsoby, RegulaKlucza::kPelna);
  if (!placa)
    return false;
  PlacaWyliczenia = *placa;
  WpiszDoBufora(*placa);
  if (auto osoba = ZnajdzOsobe(SciezkaPlikuOsob(), IdWybranejOsoby, RegulaKlucza::kPelna))
    WpiszDoBufora(*osoba);
  return true;
}

WczytaneZbiory::WczytaneZbiory() = default;
WczytaneZbiory::~WczytaneZbiory() = default;

}  // namespace trelvin
