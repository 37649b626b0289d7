// The person blocks of the full settlement set's three reports: a contribution
// block (and a child-care block) per insured person, a benefits line per
// absence period, a health-only block; with the totals of the set's first
// reading that decide which reports the file holds.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/wartosci_stawek.h"
#include "payroll/podstawa_funduszu_pracy.h"
#include "records/rekord_rcp.h"
#include "social_insurance/kedu.h"

namespace trelvin {

// The widths of the reports' amount fields: a base, a contribution or benefit,
// and a contribution block's sums (a count of persons has two digits,
// LiczbyKEDU::DwieCyfry). The set's grid takes no amount wider.
inline constexpr std::size_t kSzerokoscPodstawyRCA = 8;
inline constexpr std::size_t kSzerokoscKwotyRCA = 7;
inline constexpr std::size_t kSzerokoscSumyRCA = 8;

// The totals of the set's first reading.
struct SumyZestawuKEDU {
  int osoby = 0;           // the persons the file declares, each in a block of his own
  int tylkoZdrowotne = 0;  // persons insured for health alone
  double etaty = 0;        // working-time fractions, owners' none
  double dniNieobecnosci = 0;
  Fundusze fundusze;  // the Labour Fund and FGŚP declared (FunduszeZbioru)
  double FPFGSP = 0;  // both
};

SumyZestawuKEDU SumujZestawKEDU(const std::vector<RekordRCP>& zbior, const WartosciStawek& stawki);

// Writes the record's contribution block, and its child-care block when it has
// child-care benefit; nothing when the one rule of its switches puts it in no
// contribution block (SkladkiNaliczaneRCP: pension, disability and sickness
// all off). `krok` follows the routine's sub-steps 51 to 60. Returns whether a
// block was written. The contributions are at the year's rates `stawki`.
bool ZapiszBlokiRCA(PlikKEDU& plik, const RekordRCP& rekord, const WartosciStawek& stawki,
                    int& krok);

// Writes the record's benefits lines: its sick and unpaid periods with days, and
// the allowance correction of a teachers' list. Returns whether a line was
// written.
bool ZapiszLinieRSA(PlikKEDU& plik, const RekordRCP& rekord);

// Whether the record gets a health-only block (the one rule of its switches
// puts it there and its health base is not 0), and the block itself (an
// owner's at the year's owner base and health rate of `stawki`).
bool MaBlokRZA(const RekordRCP& rekord, const WartosciStawek& stawki);
void ZapiszBlokRZA(PlikKEDU& plik, const RekordRCP& rekord, const WartosciStawek& stawki);

// A report's header element: "<DORCA>", "<DORSA>" or "<DORZA>" with the
// identifier, "1" padded to the width and two blank fields.
void ZapiszNaglowekRaportu(PlikKEDU& plik, const std::string& nazwa,
                           const std::string& identyfikator, std::size_t szerokoscJedynki,
                           std::size_t szerokoscPustych);

// The closing "<OPLR>" element with the list date.
void ZapiszOplrKEDU(PlikKEDU& plik, const std::string& dataListy);

}  // namespace trelvin
