// The year's pay of one employee on his list for the pay settings window.
#include "payroll/placa_roku_pracownika.h"

#include "payroll/placa_zapisana.h"

namespace trelvin {

PlacaRokuOkna PlacaRokuPracownika(const PracownikOkna& dla, double pole130,
                                  std::optional<double> sprzedListy) {
  const PolaRoku pola{pole130, sprzedListy};
  MiesiaceRoku rok(dla, dla.Okres());
  return {rok.PlacaRokuOsoby(dla.klucz, pola).podstawy, rok.SprzedListy(dla.klucz, pola),
          rok.KartaWRoku(dla.klucz)};
}

}  // namespace trelvin
