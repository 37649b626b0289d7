// The employer's contribution amounts of a list's base and the lines of the
// additional lists' printouts.
#include "summaries/skladki_zakladu_listy.h"

#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "platform/text.h"
#include "printing/wydruk.h"
#include "records/rekord_osoby.h"

namespace trelvin {
namespace {

// The employees of one list share one group: the last one's of the list's
// person file, none when the file cannot be read or is empty.
std::string GrupaOstatniejOsobyListy(const std::string& skrotListy) {
  const std::optional<RekordOsoby> ostatnia = OstatniaOsoba(SciezkaPlikuOsob(skrotListy));
  return ostatnia ? ostatnia->Grupa : "";
}

}  // namespace

std::string GrupaWydrukuListy() {
  // Both arguments are the shared state of the currently chosen list, so the answer changes when
  // another list is chosen; a caller bound to a particular list uses the two-argument form.
  return GrupaWydrukuListy(GrupaListy, SkrotListy);
}

std::string GrupaWydrukuListy(const std::string& grupaListy, const std::string& skrotListy) {
  // A group of spaces counts as none, and the person file is read only then. If that gives "" too,
  // the contributions below charge the Labour Fund and no bridging pension.
  return platform::Trim(grupaListy).empty() ? GrupaOstatniejOsobyListy(skrotListy) : grupaListy;
}

void SkladkiZakladu::Dodaj(const SkladkiZakladu& s) {
  fp += s.fp;
  fgsp += s.fgsp;
  rentowa += s.rentowa;
  emerytalna += s.emerytalna;
  wypadkowa += s.wypadkowa;
  fep += s.fep;
}

void PodstawaZakladu::DodajOsobe(double podstawaOsoby) {
  podstawa += podstawaOsoby;
  // Rounding each employee before adding matters: at 0.065, two bases of 100.10 give 6.51 + 6.51 =
  // 13.02, while the joint base of 200.20 would give 13.01. The rate is read here, the other rates
  // only in SkladkiZakladuListy, so they must stay the same year's in between.
  rentowa += ZaokraglijDoGroszyWGore(StawkaRentowaPracodawcy * podstawaOsoby);
}

SkladkiZakladu SkladkiZakladuListy(const PodstawaZakladu& baza, const std::string& grupa) {
  const double podstawa = baza.podstawa;
  return {.fp = platform::LCase(grupa) == "u" ? 0 : Grosze(StawkaFP * podstawa),
          .fgsp = Grosze(StawkaFGSP * podstawa),
          .rentowa = Grosze(baza.rentowa),
          .emerytalna = Grosze(StawkaEmerytalna * podstawa),
          .wypadkowa = Grosze(StawkaWypadkowa * podstawa),
          .fep = Grosze(StawkaFEP * (grupa == "n" ? podstawa : 0))};
}

SkladkiZakladu SkladkiZakladuListy(double podstawa, const platform::Variant& rentowa,
                                   const std::string& grupa) {
  // Only an empty item falls back to the rate; a stored 0 stays 0.
  const double kwota =
      rentowa.IsEmpty() ? Grosze(StawkaRentowaPracodawcy * podstawa) : rentowa.Number();
  return SkladkiZakladuListy({.podstawa = podstawa, .rentowa = kwota}, grupa);
}

std::vector<std::string> LinieSkladekZakladu(const PodstawaZakladu& baza,
                                             const std::string& grupa) {
  // The total adds the already rounded amounts, so it agrees with the lines above it. At the rates
  // .0245, .001, .065, .0976 and .0167, one employee's base of 1000 in group "u" gives 0 + 1.00 +
  // 65.00 + 97.60 + 16.70 + 0 = 180.30; the Labour Fund line still shows its rate.
  const SkladkiZakladu s = SkladkiZakladuListy(baza, grupa);
  return {
      LiniaSkladkiZakladu(kEtykietaFP, StawkaFP, FormatujKwote9(s.fp)),
      LiniaSkladkiZakladu(kEtykietaFGSP, StawkaFGSP, FormatujKwote9(s.fgsp)),
      LiniaSkladkiZakladu(kEtykietaRentowa, StawkaRentowaPracodawcy, FormatujKwote9(s.rentowa)),
      LiniaSkladkiZakladu(kEtykietaEmerytalna, StawkaEmerytalna, FormatujKwote9(s.emerytalna)),
      LiniaSkladkiZakladu(kEtykietaWypadkowa, StawkaWypadkowa, FormatujKwote9(s.wypadkowa)),
      LiniaSkladkiZakladu(kEtykietaFEP, StawkaFEP, FormatujKwote9(s.fep)),
      std::string(kEtykietaRazemSkladek) + FormatujKwote9(s.Razem()) + " zł",
  };
}

}  // namespace trelvin
