// The contributions and fund bases one record of the contribution set is
// charged, worked out from the year's rates: the one rule of the settlement
// file's contribution block and totals and of the set's window and printout,
// so that they declare and show the same amounts.
#pragma once

#include <vector>

#include "common/wartosci_stawek.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "payroll/przelaczniki_skladek.h"
#include "records/rekord_karty.h"
#include "records/rekord_rcp.h"

namespace trelvin {

// Pension and disability stand on the pension and disability base (item 8,
// under the yearly ceiling), sickness and accident on the sickness base (item
// 9); each side is rounded half up to grosze on its own.
struct SkladkiRCP {
  double podstawa = 0;           // of pension and disability
  double podstawaChorobowa = 0;  // of sickness and accident
  double emerytalnaUbezpieczonego = 0;
  double emerytalnaPlatnika = 0;
  double rentowaUbezpieczonego = 0;
  double rentowaPlatnika = 0;
  double chorobowa = 0;
  double wypadkowa = 0;
};

// Which contributions the record is charged: those of its switches by the one
// rule (SkladkiZPrzelacznikow, as the settlement file reads them), but an
// owner (a code beginning "051") in a contribution block always pays pension
// and disability. The settlement file's blocks, the declaration alone, the
// set's window and printout all charge by this one rule.
SkladkiNaliczane SkladkiNaliczaneRCP(const RekordRCP& r);

// Whether the settlement file declares the health base of a person of the
// switches `przelaczniki`: in any block the one rule puts him in
// (SkladkiZPrzelacznikow); not at all for a student on a mandate with every
// switch off. The same of a set record, or of the card whose switches the
// record takes; a line's person by the switches of his pay record.
bool ZdrowotnaZgloszona(const PrzelacznikiSkladek& przelaczniki);
template <class Rekord>
bool ZdrowotnaZgloszona(const Rekord& r) {
  return ZdrowotnaZgloszona(PrzelacznikiZapisane(r));
}

// The health base of the card or of the set record as the settlement file
// declares it (ZdrowotnaZgloszona): its own, or none. Every view of the base
// beside the others of its list or set, and their totals, show this.
double PodstawaZdrowotnaZgloszona(const RekordKarty& karta);
double PodstawaZdrowotnaZgloszona(const RekordRCP& r);

// An owner's (a code beginning "051") pension and disability on the base
// `podstawa`: he pays the insured's and the payer's parts as one, so each is
// rounded once on the two rates together. The settlement file declares them
// so, and a list's sums take his payer's parts as what is left of them after
// the insured's parts his card holds.
struct SkladkiWlasciciela {
  double emerytalna = 0;
  double rentowa = 0;
};
SkladkiWlasciciela SkladkiWlascicielaOd(double podstawa, const WartosciStawek& stawki);

// The record's contributions at the year's rates `stawki` (the payer's disability
// rate among them), each only where SkladkiNaliczaneRCP charges it. An owner (a code beginning
// "051") pays both halves of pension and disability himself (none on the base of "051010").
SkladkiRCP SkladkiOsobyRCP(const RekordRCP& r, const WartosciStawek& stawki);

// The Labour Fund and FGŚP bases the settlement file adds up for the record:
// items 78 and 77 as the set's one rule of the funds gave them (never above the
// pension base), which alone decides whom they charge: the switches, the
// juvenile worker, the owner and the age included.
struct PodstawyFunduszyRCP {
  double fp = 0;
  double fgsp = 0;
};
PodstawyFunduszyRCP PodstawyFunduszy(const RekordRCP& r);

// The funds the set declares: the bases of its records (PodstawyFunduszy)
// added up, and the amounts on those sums, rounded once (FunduszeZPodstaw),
// which the settlement file's declaration and the set grid's total show. A
// row's own amounts are FunduszeZPodstaw of its bases, so the rows may add up
// to a grosz or so more or less than the declaration.
Fundusze FunduszeZbioru(const std::vector<RekordRCP>& zbior, const WartosciStawek& stawki);

}  // namespace trelvin
