// The Labour Fund and FGŚP of the set summary: the declaration of the month's
// contribution set as it was built, where that set is of the summary's own
// scope (its set, the 13th salaries and the sections it shows) and no file it
// was built from changed since; otherwise the summary's own figure by the one
// rule of the funds over what its lists paid, each person judged on his whole
// declared month, with a line saying what it is.
#pragma once

#include <string>

#include "payroll/podstawa_funduszu_pracy.h"
#include "records/stawki_roku.h"

namespace trelvin {

class RokPlatnika;

struct FunduszeZbiorki {
  KwotyFunduszy kwoty;
  std::string uwaga;  // the line under the two amounts
};

// What a summary shows of its month: the symbol of its set, the lines its
// sections take in, and of the month's lines those that pay but are left out
// by a section not asked for, and whether its totals take in 13th salaries
// dated in the month.
struct ZakresZbiorki {
  std::string zestaw;
  bool zGodzin = false;
  bool zDodatkow = false;
  bool pominieteGodziny = false;
  bool pominieteDodatki = false;
  bool zTrzynastkami = false;
};

// The funds of the summary of the scope `zakres` of the payer SkrotPlatnika for
// the list date `dataListy` (of the period `okres`, "rrmm"): the set's records
// added up (FunduszeZbioru), said to be as the declaration, when the set file
// of the month is there, was built for the summary's set symbol
// (ZakresZbioruMiesiaca), took the 13th salaries when the summary shows some,
// holds no line a section not asked for leaves out, and nothing it was built
// from changed since, a card it took made on a year changed since included
// (CoZmienionoOdWykonania). Otherwise the funds of the
// summary's lists by the rule (MiesiacFunduszuPracy::FunduszeListZestawu), of
// the cards, the 13th salaries dated in the month and the lines of the
// sections asked for, each person judged on his month over the lists of his
// list's contribution set: where the set was built, as above, for the one
// declaration all the summary's lists are a part of, a line saying so and how
// the summaries of its sets add up to it; else a UWAGA naming why it is no
// declaration. Should even that month fail to be read, `zList` (what the lists
// printed) with the error's number.
// The payer's year is read into `rok` when given (the summary's press keeps it).
FunduszeZbiorki FunduszeZbiorkiMiesiaca(const ZakresZbiorki& zakres, const std::string& okres,
                                        const std::string& dataListy, const StawkiRoku& stawki,
                                        const KwotyFunduszy& zList, RokPlatnika* rok = nullptr);

}  // namespace trelvin
