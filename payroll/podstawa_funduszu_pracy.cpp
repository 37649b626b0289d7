// The Labour Fund base by the person's switch and the minimum pay, the minimum
// pay of a month with sick leave, the funds' age limits and the FGŚP rule.
#include "payroll/podstawa_funduszu_pracy.h"

#include <algorithm>

#include "common/zmiene.h"
#include "platform/text.h"

namespace trelvin {

double PodstawaFunduszuPracy(const std::string& wskaznik, double podstawa, double minBrutto) {
  if (wskaznik == "2")
    return podstawa;
  if (wskaznik == "1" || minBrutto > podstawa)
    return 0;
  return podstawa;
}

double MinimalnaPlacaMiesiaca(double minBrutto, double dniChoroby, int dniMiesiaca) {
  if (dniMiesiaca <= 0)
    return minBrutto;
  const double dniPracy = std::max(0.0, dniMiesiaca - dniChoroby);
  return ZaokraglijDoGroszy(minBrutto * dniPracy / dniMiesiaca);
}

bool ZwolnionyZFunduszy(const std::string& imie, std::optional<double> wiek) {
  if (!wiek)
    return false;
  const std::string ostatnia = platform::LCase(platform::Right(platform::RTrim(imie), 1));
  return ostatnia == "a" ? *wiek > 55 : *wiek > 60;
}

bool NaleznyFGSP(const std::string& przelacznikFGSP, const std::string& kodUbezpieczenia,
                 const PrzelacznikiSkladek& skladki, bool zwolnionyZWieku) {
  const bool ubezpieczony = skladki.emerytalna || skladki.rentowa;
  return ubezpieczony && przelacznikFGSP != "1" && !zwolnionyZWieku &&
         platform::Left(kodUbezpieczenia, 2) != "05";
}

}  // namespace trelvin
