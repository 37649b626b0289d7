// The set summary's Labour Fund and FGŚP: the set's declaration, or the
// summary's own figure and why it is not the declaration.
#include "summaries/fundusze_zbiorki.h"

#include <optional>
#include <string>
#include <vector>

#include "common/bledy.h"
#include "common/global_state.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "payroll/skladki_rcp.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/error.h"
#include "platform/text.h"
#include "records/rekord_rcp.h"

namespace trelvin {
namespace {

// Why the set of the month cannot be taken as its declaration; nothing when it can.
std::optional<std::string> PowodBezDeklaracji(const std::string& okres,
                                              const std::string& dataListy,
                                              std::vector<RekordRCP>& zbior) {
  const std::string miesiac = platform::Mid(dataListy, 4, 7);
  try {
    zbior = CzytajZbiorRCP(SciezkaZbioruRCP(okres));
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      return "nie wykonano zbioru RCP za miesiąc " + miesiac;
    return "zbioru RCP za miesiąc " + miesiac + " nie można odczytać (błąd nr " +
           std::to_string(e.Number()) + ")";
  }
  if (!ZrodlaZmienionePoBudowie(okres).empty())
    return "zbiór RCP za miesiąc " + miesiac + " jest starszy od plików, z których go wykonano";
  return std::nullopt;
}

}  // namespace

FunduszeZbiorki FunduszeZbiorkiMiesiaca(const std::string& okres, const std::string& dataListy,
                                        const StawkiRoku& stawki, const KwotyFunduszy& zList) {
  std::vector<RekordRCP> zbior;
  const std::optional<std::string> powod = PowodBezDeklaracji(okres, dataListy, zbior);
  if (!powod)
    return {FunduszeZbioru(zbior, stawki).kwoty,
            " Fundusz Pracy i FGŚP od sumy podstaw zestawu, jak w deklaracji."};
  try {
    return {
        MiesiacFunduszuPracy::WczytajZestaw({SkrotPlatnika, dataListy}, SymbolZestawu, true, stawki)
            .Deklaracja()
            .kwoty,
        " UWAGA: Fundusz Pracy i FGŚP wyliczono z list zestawu, nie z deklaracji: " + *powod + "."};
  } catch (const platform::RuntimeError& e) {
    // A file of the month that cannot be read leaves the sums the lists
    // printed, said to be no declaration, rather than no summary.
    return {zList,
            " UWAGA: Fundusz Pracy i FGŚP to sumy wydruków list: pliku miesiąca nie można "
            "odczytać (błąd nr " +
                std::to_string(e.Number()) + "), deklaracja może się różnić."};
  }
}

}  // namespace trelvin
