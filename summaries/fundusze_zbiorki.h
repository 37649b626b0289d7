// The Labour Fund and FGŚP of the set summary: the declaration of the month's
// contribution set as it was built, or, when no set of the month was built or
// it is older than the files it was built from, the summary's own figure by the
// one rule of the funds with a line saying why it is no declaration.
#pragma once

#include <string>

#include "payroll/podstawa_funduszu_pracy.h"
#include "records/stawki_roku.h"

namespace trelvin {

struct FunduszeZbiorki {
  KwotyFunduszy kwoty;
  std::string uwaga;  // the line under the two amounts
};

// The funds of the set symbol SymbolZestawu of the payer SkrotPlatnika for the
// list date `dataListy` (of the period `okres`, "rrmm"): the set's records
// added up (FunduszeZbioru), said to be as the declaration, when the set file
// of the month is there and no file it was built from changed since
// (ZrodlaZmienionePoBudowie). Otherwise the month of the set's lists by the
// rule, their 13th salaries dated in the month included as the summary
// includes their pay, with a UWAGA naming why; should even that month fail to
// be read, `zList` (what the lists printed) with the error's number.
FunduszeZbiorki FunduszeZbiorkiMiesiaca(const std::string& okres, const std::string& dataListy,
                                        const StawkiRoku& stawki, const KwotyFunduszy& zList);

}  // namespace trelvin
