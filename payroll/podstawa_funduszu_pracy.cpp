// The one rule of the funds of a person's month, the Labour Fund base by the
// person's switch and the minimum pay, the minimum pay of a month with sick
// leave, the funds' age limits, the juvenile worker and the FGŚP rule.
#include "payroll/podstawa_funduszu_pracy.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/zmiene.h"
#include "payroll/przelaczniki_skladek.h"
#include "payroll/skladki_i_podatek.h"
#include "payroll/wiek_kalendarzowy.h"
#include "platform/text.h"
#include "records/plec_osoby.h"

namespace trelvin {
namespace {

// A juvenile worker, employed to learn a trade: his insurance code begins "012".
bool Mlodociany(const std::string& kodUbezpieczenia) {
  return platform::Left(kodUbezpieczenia, 3) == "012";
}

}  // namespace

// "2" is tested first, so the minimum pay cannot cancel it. The comparison is strict: a base of
// exactly 4 806 against a minimum of 4 806 is kept whole, 4 805.99 gives 0.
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
  // Sick days beyond the month's length would make the working days negative, hence the floor at
  // 0. Rounding comes once, at the end: 10 days of 31 give 4 806 * 21 / 31 = 3 255.68.
  const double dniPracy = std::max(0.0, dniMiesiaca - dniChoroby);
  return ZaokraglijDoGroszy(minBrutto * dniPracy / dniMiesiaca);
}

bool ZwolnionyZFunduszy(const WiekFunduszy& osoba, const std::string& dzien) {
  const int lata = KobietaOsoby(osoba.pesel, osoba.imie) ? 55 : 60;
  // A birth date or day that cannot be read gives no answer, taken as not freed, so the funds stay
  // due.
  return LataOdPoczatkuMiesiaca(osoba.dataUrodzenia, lata, dzien).value_or(false);
}

// Knows nothing of juvenile workers; NaleznoscFunduszyMiesiaca rules them out before calling it.
bool NaleznyFGSP(const std::string& przelacznikFGSP, const std::string& kodUbezpieczenia,
                 const PrzelacznikiSkladek& skladki, bool zwolnionyZWieku) {
  const bool ubezpieczony = skladki.emerytalna || skladki.rentowa;
  return ubezpieczony && przelacznikFGSP != "1" && !zwolnionyZWieku &&
         platform::Left(kodUbezpieczenia, 2) != "05";
}

// The PESEL comes from the caller because the card's own Pesel field may hold a passport number,
// which tells no sex.
OsobaFunduszy OsobaFunduszyKarty(const RekordKarty& karta, const std::string& pesel) {
  // The first three values are all strings, so they must follow the field order of OsobaFunduszy:
  // a swap would still compile.
  return {karta.WskaznikFP, karta.FGSP, karta.KodUbezpieczenia, PrzelacznikiKarty(karta),
          ZwolnionyZFunduszy({pesel, karta.Imie, karta.DataUrodzenia}, karta.DataListy)};
}

// `placa` may be null; the default switches then stand in for the pay record.
OsobaFunduszy OsobaFunduszyLinii(const RekordOsoby& osoba, const RekordPlacy* placa,
                                 const std::string& kodUbezpieczenia,
                                 const std::string& dataListy) {
  const WiekFunduszy wiek{osoba.Pesel, osoba.Imie,
                          DataUrodzeniaOsoby(osoba.DataUrodzenia, osoba.Pesel)};
  return {osoba.WskaznikFP, osoba.FGSP, kodUbezpieczenia,
          placa ? PrzelacznikiPlacy(*placa) : PrzelacznikiSkladek{},
          ZwolnionyZFunduszy(wiek, dataListy)};
}

NaleznoscFunduszy NaleznoscFunduszyMiesiaca(const OsobaFunduszy& osoba, double podstawaMiesiaca,
                                            double minimalnaPlaca) {
  NaleznoscFunduszy n;
  n.ubezpieczony = osoba.skladki.emerytalna || osoba.skladki.rentowa;
  // Returns with `ubezpieczony` already set: an insured person past the age limit or a juvenile
  // bears neither fund, yet PodstawyFunduszyTytulu can still give him a bridging pension base.
  if (!n.ubezpieczony || osoba.zwolnionyZWieku || Mlodociany(osoba.kodUbezpieczenia))
    return n;
  n.fgsp = NaleznyFGSP(osoba.przelacznikFGSP, osoba.kodUbezpieczenia, osoba.skladki, false);
  // "2" is tested here as well because the base itself is compared with 0: a month with a base of
  // 0 would otherwise lose the fund despite the switch.
  n.fp = osoba.wskaznikFP == "2" ||
         PodstawaFunduszuPracy(osoba.wskaznikFP, podstawaMiesiaca, minimalnaPlaca) > 0;
  return n;
}

// The month decides, the title only supplies its part: two titles of 3 000 reach a minimum of 4
// 806 together, and each then brings its own 3 000.
PodstawyFunduszy PodstawyFunduszyTytulu(const NaleznoscFunduszy& naleznosc,
                                        double podstawaEmerytalna, bool pomostowa) {
  if (!naleznosc.ubezpieczony)
    return {};
  return {naleznosc.fp ? podstawaEmerytalna : 0.0, naleznosc.fgsp ? podstawaEmerytalna : 0.0,
          pomostowa ? podstawaEmerytalna : 0.0};
}

void PodstawyFunduszy::Dodaj(const PodstawyFunduszy& p) {
  fp = BezResztyBinarnej(fp + p.fp);
  fgsp = BezResztyBinarnej(fgsp + p.fgsp);
  fep = BezResztyBinarnej(fep + p.fep);
}

Fundusze FunduszeZPodstaw(const PodstawyFunduszy& podstawy, const WartosciStawek& stawki) {
  const auto kwota = [](double podstawa, double stawka) {
    // The binary residue must go before the rounding: a product of 1.005 is stored slightly below
    // it and could round to 1.00 instead of 1.01.
    double skladka = BezResztyBinarnej(podstawa * stawka);
    return ZaokraglijDoGroszyWGore(skladka);
  };
  return {podstawy,
          {kwota(podstawy.fp, stawki.StawkaFP), kwota(podstawy.fgsp, stawki.StawkaFGSP),
           kwota(podstawy.fep, stawki.StawkaFEP)}};
}

}  // namespace trelvin
