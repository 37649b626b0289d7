// The Labour Fund base of a month's contribution base by the person's Labour
// Fund switch: the one rule of the pay card, the contribution set and every
// printout and settlement file that sums the card's base; the minimum pay it is
// compared with, reduced for the month's sick leave; the age that frees a
// person from both funds; and whether the FGŚP is due on a person's pay, the
// one rule of the contribution set and the printouts. It takes the year's
// minimum pay as a value, so that the wage calculation applies its own year's.
#pragma once

#include <optional>
#include <string>

#include "payroll/skladki_i_podatek.h"

namespace trelvin {

// Switch "2": the whole base, whatever the minimum pay; "1": none; otherwise
// (automatic) none below the minimum pay `minBrutto`, else the whole base.
double PodstawaFunduszuPracy(const std::string& wskaznik, double podstawa, double minBrutto);

// The minimum pay a month's base is compared with: the year's `minBrutto`
// reduced in proportion to the calendar days of sick leave and benefits
// `dniChoroby` among the month's `dniMiesiaca` (4 806 with 5 days of 30 is
// 4 005), to grosze; none below 0. A month without days keeps the whole.
double MinimalnaPlacaMiesiaca(double minBrutto, double dniChoroby, int dniMiesiaca);

// Whether the age frees a person from the Labour Fund and FGŚP: a woman (a first
// name ending in "a") over 55, a man over 60. Without a known age, never.
bool ZwolnionyZFunduszy(const std::string& imie, std::optional<double> wiek);

// Whether the FGŚP, which knows no minimum pay, is due on a person's pay. It is
// due on the pension base, so only from a person insured for pension or
// disability by his switches `skladki`; never with his FGŚP switch
// `przelacznikFGSP` "1", at an age that frees him from both funds
// (`zwolnionyZWieku`), or for an owner (an insurance code beginning "05").
bool NaleznyFGSP(const std::string& przelacznikFGSP, const std::string& kodUbezpieczenia,
                 const PrzelacznikiSkladek& skladki, bool zwolnionyZWieku);

}  // namespace trelvin
