// The employer's contribution lines of the additional lists' printouts.
#include "summaries/skladki_zakladu_listy.h"

#include "additional_lists/skladki_i_podatek.h"
#include "common/global_state.h"
#include "common/zmiene.h"
#include "platform/text.h"
#include "printing/wydruk.h"

namespace trelvin {

std::string GrupaWydrukuListy() {
  return platform::Trim(GrupaListy).empty() ? Grupa : GrupaListy;
}

std::vector<std::string> LinieSkladekZakladu(double podstawa, const std::string& grupa) {
  const double fp = platform::LCase(grupa) == "u" ? 0 : Grosze(StawkaFP * podstawa);
  const double fgsp = Grosze(StawkaFGSP * podstawa);
  const double rentowa = Grosze(StawkaRentowaPracodawcy * podstawa);
  const double emerytalna = Grosze(StawkaEmerytalna * podstawa);
  const double wypadkowa = Grosze(StawkaWypadkowa * podstawa);
  const double fep = Grosze(StawkaFEP * (grupa == "n" ? podstawa : 0));
  return {
      LiniaSkladkiZakladu(kEtykietaFP, StawkaFP, FormatujKwote9(fp)),
      LiniaSkladkiZakladu(kEtykietaFGSP, StawkaFGSP, FormatujKwote9(fgsp)),
      LiniaSkladkiZakladu(kEtykietaRentowa, StawkaRentowaPracodawcy, FormatujKwote9(rentowa)),
      LiniaSkladkiZakladu(kEtykietaEmerytalna, StawkaEmerytalna, FormatujKwote9(emerytalna)),
      LiniaSkladkiZakladu(kEtykietaWypadkowa, StawkaWypadkowa, FormatujKwote9(wypadkowa)),
      LiniaSkladkiZakladu(kEtykietaFEP, StawkaFEP, FormatujKwote9(fep)),
      std::string(kEtykietaRazemSkladek) +
          FormatujKwote9(fp + fgsp + rentowa + emerytalna + wypadkowa + fep) + " zł",
  };
}

}  // namespace trelvin
