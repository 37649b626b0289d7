// The employer's contribution amounts of a list's base and the lines of the
// additional lists' printouts.
#include "additional_lists/skladki_zakladu_listy.h"

#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "payroll/przelaczniki_skladek.h"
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

// A group made of blanks alone counts as missing, and only then is the person file opened. A group
// that is given comes back as it stands, untrimmed.
std::string GrupaWydrukuListy(const std::string& grupaListy, const std::string& skrotListy) {
  return platform::Trim(grupaListy).empty() ? GrupaOstatniejOsobyListy(skrotListy) : grupaListy;
}

// Adds amounts already worked out for each list, so nothing is recalculated or rounded here. A
// contribution added to the struct needs its own line here too, or it drops out of the sums.
void SkladkiZakladu::Dodaj(const SkladkiZakladu& s) {
  fp += s.fp;
  fgsp += s.fgsp;
  rentowa += s.rentowa;
  emerytalna += s.emerytalna;
  wypadkowa += s.wypadkowa;
  fep += s.fep;
}

// Carries two bases: the whole gross, and the part of it under the ceiling after the pay that came
// before the 13th salary. When no limited part is returned, the whole gross serves as both.
OsobaZakladu OsobaZakladuTrzynastki(const RekordListyDodatkowej& linia, double brutto,
                                    const PrzelacznikiSkladek& przelaczniki,
                                    const NaleznoscFunduszy& fundusze, double kwotaGRE) {
  return {.podstawa = brutto,
          .podstawaPodPulapem =
              PodstawaPodPulapem(kwotaGRE, PlacaPrzedTrzynastka(linia), brutto).value_or(brutto),
          .fundusze = fundusze,
          .skladki = przelaczniki};
}

// Pension and disability are rounded for each person before they are added, so `stawki` must be
// set before the first call. Accident only gathers its base here. With a gross of 1000 of which
// 400 is under the ceiling, `podstawa` grows by 1000 but pension is charged on 400.
void PodstawaZakladu::DodajOsobe(const OsobaZakladu& osoba) {
  const SkladkiNaliczane naliczane = SkladkiZPrzelacznikow(osoba.skladki);
  if (naliczane.wypadkowa)
    podstawa += osoba.podstawa;
  // The funds' bases follow the person's fund liability, not the contribution switches, and the
  // two may differ, hence separate totals.
  const PodstawyFunduszy fundusze =
      PodstawyFunduszyTytulu(osoba.fundusze, osoba.podstawaPodPulapem, false);
  podstawaFP += fundusze.fp;
  podstawaFGSP += fundusze.fgsp;
  if (naliczane.emerytalna)
    emerytalna += ZaokraglijDoGroszyWGore(stawki.StawkaEmerytalna * osoba.podstawaPodPulapem);
  if (naliczane.rentowa)
    rentowa += ZaokraglijDoGroszyWGore(stawki.StawkaRentowaPracodawcy * osoba.podstawaPodPulapem);
}

// The funds and accident are calculated once from the summed bases, while pension and disability
// are already sums of each person's amounts and are not multiplied by a rate again.
SkladkiZakladu SkladkiZakladuListy(const PodstawaZakladu& baza) {
  const KwotyFunduszy fundusze =
      FunduszeZPodstaw({.fp = baza.podstawaFP, .fgsp = baza.podstawaFGSP}, baza.stawki).kwoty;
  return {.fp = fundusze.fp,
          .fgsp = fundusze.fgsp,
          .rentowa = Grosze(baza.rentowa),
          .emerytalna = Grosze(baza.emerytalna),
          .wypadkowa = ZaokraglijDoGroszyWGore(baza.stawki.StawkaWypadkowa * baza.podstawa),
          .fep = 0};
}

// Works from a list's stored sums: a stored amount wins, and a missing one is calculated from the
// common base.
SkladkiZakladu SkladkiZakladuListy(const SumyZakladu& sumy, const std::string& grupa,
                                   const WartosciStawek& stawki) {
  const auto kwota = [&](const platform::Variant& zapisana, double stawka) {
    // Empty means never stored; a stored 0 is an amount and is kept.
    return zapisana.IsEmpty() ? ZaokraglijDoGroszyWGore(stawka * sumy.podstawa) : zapisana.Number();
  };
  SkladkiZakladu s = SkladkiZakladuListy(PodstawaZakladu{.stawki = stawki,
                                                         .podstawa = sumy.podstawa,
                                                         .podstawaFP = sumy.podstawa,
                                                         .podstawaFGSP = sumy.podstawa});
  if (!sumy.fgsp.IsEmpty())
    s.fgsp = sumy.fgsp.Number();
  // The call above got no pension or disability sums, so both must be set here.
  s.emerytalna = kwota(sumy.emerytalna, stawki.StawkaEmerytalna);
  s.rentowa = kwota(sumy.rentowa, stawki.StawkaRentowaPracodawcy);
  // The group matters only when no Labour Fund amount is stored.
  if (!sumy.fp.IsEmpty())
    s.fp = sumy.fp.Number();
  else if (platform::LCase(grupa) == "u")
    s.fp = 0;  // such a file's printout charged a contract list no Labour Fund
  return s;
}

// Accident is not among the sums: reading them back recalculates it from `podstawa` at the rates
// then passed.
SumyZakladu SumyZakladuListy(const PodstawaZakladu& baza) {
  const SkladkiZakladu s = SkladkiZakladuListy(baza);
  return {.podstawa = baza.podstawa,
          .fp = s.fp,
          .fgsp = s.fgsp,
          .emerytalna = s.emerytalna,
          .rentowa = s.rentowa};
}

// The amounts and the rates beside them come from the same `baza`, so they agree. The FEP line is
// printed even though its amount is 0.
std::vector<std::string> LinieSkladekZakladu(const PodstawaZakladu& baza,
                                             const std::string& etykietaFGSP) {
  const SkladkiZakladu s = SkladkiZakladuListy(baza);
  return {
      LiniaSkladkiZakladu(kEtykietaFP, baza.stawki.StawkaFP, FormatujKwote9(s.fp)),
      LiniaSkladkiZakladu(etykietaFGSP, baza.stawki.StawkaFGSP, FormatujKwote9(s.fgsp)),
      LiniaSkladkiZakladu(kEtykietaRentowa, baza.stawki.StawkaRentowaPracodawcy,
                          FormatujKwote9(s.rentowa)),
      LiniaSkladkiZakladu(kEtykietaEmerytalna, baza.stawki.StawkaEmerytalna,
                          FormatujKwote9(s.emerytalna)),
      LiniaSkladkiZakladu(kEtykietaWypadkowa, baza.stawki.StawkaWypadkowa,
                          FormatujKwote9(s.wypadkowa)),
      LiniaSkladkiZakladu(kEtykietaFEP, baza.stawki.StawkaFEP, FormatujKwote9(s.fep)),
      std::string(kEtykietaRazemSkladek) + FormatujKwote9(BezResztyBinarnej(s.Razem())) + " zł",
  };
}

}  // namespace trelvin
