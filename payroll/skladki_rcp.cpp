// The contributions and fund bases of one record of the contribution set.
#include "payroll/skladki_rcp.h"

#include <string>

#include "common/zmiene.h"
#include "records/kod_wlasciciela.h"

namespace trelvin {
namespace {

// Rounds each contribution by itself, so callers add up amounts already in grosze: 1 003,00 at 1,5
// % is 15,045 and gives 15,05.
double Skladka(double podstawa, double stawka) {
  return ZaokraglijDoGroszyWGore(podstawa * stawka);
}

}  // namespace

SkladkiNaliczane SkladkiNaliczaneRCP(const RekordRCP& r) {
  // An owner's code with social contributions charged takes pension and disability together, even
  // if the switches gave just one; sickness and accident stay as the switches set them.
  SkladkiNaliczane s = SkladkiZPrzelacznikow(PrzelacznikiZapisane(r));
  if (s.Spoleczne() && KodWlasciciela(r.KodUbezpieczenia))
    s.emerytalna = s.rentowa = true;
  return s;
}

// Judged by the declaration block the switches lead to, not by the health switch read directly.
bool ZdrowotnaZgloszona(const PrzelacznikiSkladek& przelaczniki) {
  return SkladkiZPrzelacznikow(przelaczniki).blok != BlokZgloszenia::kBrak;
}

double PodstawaZdrowotnaZgloszona(const RekordKarty& karta) {
  return ZdrowotnaZgloszona(karta) ? karta.PodstawaZdrowotna : 0.0;
}

// A base stored on the record counts as 0 when no block is declared.
double PodstawaZdrowotnaZgloszona(const RekordRCP& r) {
  return ZdrowotnaZgloszona(r) ? KwotaRCP(r.PodstawaZdrowotna) : 0.0;
}

SkladkiWlasciciela SkladkiWlascicielaOd(double podstawa, const WartosciStawek& stawki) {
  // The owner bears both sides' shares, so the rates are joined before the single rounding: at
  // 9,76 %, 1 003,00 gives 195,79, while doubling the rounded 97,89 would give 195,78.
  return {Skladka(podstawa, 2 * stawki.StawkaEmerytalna),
          Skladka(podstawa, stawki.StawkaRentowa + stawki.StawkaRentowaPracodawcy)};
}

SkladkiRCP SkladkiOsobyRCP(const RekordRCP& r, const WartosciStawek& stawki) {
  SkladkiRCP s;
  s.podstawa = KwotaRCP(r.PodstawaZUS);
  s.podstawaChorobowa = KwotaRCP(r.PodstawaChorobowa);
  const SkladkiNaliczane naliczane = SkladkiNaliczaneRCP(r);
  if (naliczane.chorobowa)
    s.chorobowa = Skladka(s.podstawaChorobowa, stawki.StawkaChorobowa);
  if (naliczane.wypadkowa)
    s.wypadkowa = Skladka(s.podstawaChorobowa, stawki.StawkaWypadkowa);
  if (!KodWlasciciela(r.KodUbezpieczenia)) {
    if (naliczane.emerytalna) {
      s.emerytalnaUbezpieczonego = Skladka(s.podstawa, stawki.StawkaEmerytalna);
      // Copied after rounding, so both pension halves agree to the grosz; disability has a
      // separate payer's rate.
      s.emerytalnaPlatnika = s.emerytalnaUbezpieczonego;
    }
    if (naliczane.rentowa) {
      s.rentowaUbezpieczonego = Skladka(s.podstawa, stawki.StawkaRentowa);
      s.rentowaPlatnika = Skladka(s.podstawa, stawki.StawkaRentowaPracodawcy);
    }
  } else if (naliczane.emerytalna || naliczane.rentowa) {
    // Cleared before the call below, so both contributions come to 0 and the returned base does
    // too.
    if (r.KodUbezpieczenia == "051010")
      s.podstawa = 0;
    const SkladkiWlasciciela wlasciciela = SkladkiWlascicielaOd(s.podstawa, stawki);
    if (naliczane.emerytalna)
      s.emerytalnaUbezpieczonego = wlasciciela.emerytalna;
    if (naliczane.rentowa)
      s.rentowaUbezpieczonego = wlasciciela.rentowa;
  }
  return s;
}

PodstawyFunduszyRCP PodstawyFunduszy(const RekordRCP& r) {
  return {KwotaRCP(r.PodstawaFP), KwotaRCP(r.PodstawaFGSP)};
}

// Totals the bases over the whole set first, so the rates meet the sums once rather than record by
// record.
Fundusze FunduszeZbioru(const std::vector<RekordRCP>& zbior, const WartosciStawek& stawki) {
  struct PodstawyFunduszy suma;  // the struct, not the function of a record
  for (const RekordRCP& r : zbior) {
    const PodstawyFunduszyRCP p = PodstawyFunduszy(r);
    suma.Dodaj({.fp = p.fp, .fgsp = p.fgsp});
  }
  return FunduszeZPodstaw(suma, stawki);
}

}  // namespace trelvin
