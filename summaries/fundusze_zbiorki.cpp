// The set summary's Labour Fund and FGŚP: the set's declaration where it is of
// the summary's scope, or the summary's own figure and why it is not the
// declaration.
#include "summaries/fundusze_zbiorki.h"

#include <algorithm>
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

// The texts joined by `miedzy`.
std::string Wymien(const std::vector<std::string>& teksty, const char* miedzy) {
  std::string razem;
  for (const std::string& tekst : teksty)
    razem += (razem.empty() ? "" : miedzy) + tekst;
  return razem;
}

// The short names of the lists whose files befell the change `zmiana`, each once.
std::vector<std::string> ListyZmiany(const std::vector<ZmianaZbioru>& zmienione,
                                     ZmianaZrodla zmiana) {
  std::vector<std::string> skroty;
  for (const ZmianaZbioru& z : zmienione)
    if (z.zmiana == zmiana &&
        std::find(skroty.begin(), skroty.end(), z.zrodlo.skrot) == skroty.end())
      skroty.push_back(z.zrodlo.skrot);
  return skroty;
}

// Why the set of the period `okres` (the month "mm-rrrr" `miesiac`) is not as
// it was built: a file changed, a list of its set taken out of it (the set
// still holds it) or put into it (the set does not hold it) since the build.
std::vector<std::string> PowodyZmian(const std::string& okres, const std::string& miesiac) {
  const std::vector<ZmianaZbioru> zmienione = ZrodlaZmienionePoBudowie(okres);
  const std::string zbior = "zbiór RCP za miesiąc " + miesiac;
  std::vector<std::string> powody;
  const bool plikow = std::any_of(zmienione.begin(), zmienione.end(), [](const ZmianaZbioru& z) {
    return z.zmiana != ZmianaZrodla::kListaOdlaczona && z.zmiana != ZmianaZrodla::kListaDolaczona;
  });
  if (plikow)
    powody.push_back(zbior + " jest starszy od plików, z których go wykonano");
  const std::vector<std::string> odlaczone = ListyZmiany(zmienione, ZmianaZrodla::kListaOdlaczona);
  if (!odlaczone.empty())
    powody.push_back(zbior +
                     (odlaczone.size() == 1
                          ? " obejmuje listę " + odlaczone[0] + " odłączoną"
                          : " obejmuje listy " + Wymien(odlaczone, ", ") + " odłączone") +
                     " od zestawu po jego wykonaniu");
  const std::vector<std::string> dolaczone = ListyZmiany(zmienione, ZmianaZrodla::kListaDolaczona);
  if (!dolaczone.empty())
    powody.push_back(zbior +
                     (dolaczone.size() == 1
                          ? " nie obejmuje listy " + dolaczone[0] + " dołączonej"
                          : " nie obejmuje list " + Wymien(dolaczone, ", ") + " dołączonych") +
                     " do zestawu po jego wykonaniu");
  return powody;
}

// The lines the summary's sections not asked for leave out, which the set holds.
std::optional<std::string> PowodSekcji(const ZakresZbiorki& zakres) {
  if (zakres.pominieteGodziny && zakres.pominieteDodatki)
    return "zbiorówka bez sum z godzin i z dodatków nie obejmuje list godzin i dodatków "
           "miesiąca, które obejmuje zbiór RCP";
  if (zakres.pominieteGodziny)
    return "zbiorówka bez sum z godzin nie obejmuje list godzin miesiąca, które obejmuje "
           "zbiór RCP";
  if (zakres.pominieteDodatki)
    return "zbiorówka bez sum z dodatków nie obejmuje list dodatków miesiąca, które obejmuje "
           "zbiór RCP";
  return std::nullopt;
}

// Why the set of the month cannot be taken as the summary's declaration; none
// when it can, and then `zbior` holds its records. A set built for another
// set symbol is of other lists, whose changes are none of the summary's.
std::vector<std::string> PowodyBezDeklaracji(const ZakresZbiorki& zakres, const std::string& okres,
                                             const std::string& dataListy,
                                             std::vector<RekordRCP>& zbior) {
  const std::string miesiac = platform::Mid(dataListy, 4, 7);
  try {
    zbior = CzytajZbiorRCP(SciezkaZbioruRCP(okres));
  } catch (const platform::RuntimeError& e) {
    if (BrakPliku(e.Number()))
      return {"nie wykonano zbioru RCP za miesiąc " + miesiac};
    return {"zbioru RCP za miesiąc " + miesiac + " nie można odczytać (błąd nr " +
            std::to_string(e.Number()) + ")"};
  }
  if (!ZbiorZgodnyZZapisem(okres))
    return {"zbiór RCP za miesiąc " + miesiac +
            " nie odpowiada zapisowi jego wykonania (zapis pochodzi z innego, przerwanego "
            "wykonania)"};
  const std::optional<ZakresZbioru> zbudowany = ZakresZbioruMiesiaca(okres);
  if (zbudowany && zbudowany->zestaw != zakres.zestaw)
    return {"zbiór RCP za miesiąc " + miesiac + " wykonano dla zestawu " + zbudowany->zestaw +
            ", nie dla zestawu " + zakres.zestaw + " tej zbiorówki"};
  std::vector<std::string> powody = PowodyZmian(okres, miesiac);
  if (zbudowany && !zbudowany->zTrzynastka && zakres.zTrzynastkami)
    powody.push_back("zbiór RCP za miesiąc " + miesiac +
                     " wykonano bez trzynastek miesiąca, które zbiorówka obejmuje");
  if (const std::optional<std::string> sekcje = PowodSekcji(zakres))
    powody.push_back(*sekcje);
  return powody;
}

}  // namespace

FunduszeZbiorki FunduszeZbiorkiMiesiaca(const ZakresZbiorki& zakres, const std::string& okres,
                                        const std::string& dataListy, const StawkiRoku& stawki,
                                        const KwotyFunduszy& zList) {
  std::vector<RekordRCP> zbior;
  const std::vector<std::string> powody = PowodyBezDeklaracji(zakres, okres, dataListy, zbior);
  if (powody.empty())
    return {FunduszeZbioru(zbior, stawki).kwoty,
            " Fundusz Pracy i FGŚP od sumy podstaw zestawu, jak w deklaracji."};
  try {
    const LinieZestawu linie{
        .godziny = zakres.zGodzin, .dodatki = zakres.zDodatkow, .trzynastki = true};
    return {MiesiacFunduszuPracy::WczytajZestaw({SkrotPlatnika, dataListy}, zakres.zestaw, linie,
                                                stawki)
                .Deklaracja()
                .kwoty,
            " UWAGA: Fundusz Pracy i FGŚP wyliczono z list zestawu, nie z deklaracji: " +
                Wymien(powody, "; ") + "."};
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
