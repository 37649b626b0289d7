// The merge of the built contribution set: the records of one person and
// insurance title joined into one, numbered in the order the persons first
// occur, the set file replaced by the result.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "payroll/fundusz_pracy_miesiaca.h"
#include "records/rekord_rcp.h"

namespace trelvin {

// A record whose working-time fraction the wage calculation's reading does not
// take: the merge stops at it, naming it by its place among the built records
// (0 for the first), the person and the stored value.
struct EtatNieczytelny {
  std::size_t pozycja = 0;
  std::string nazwisko;
  std::string imie;
  std::string etat;
};

// Joins the built records `rekordy` (the unmerged set, in the order built) by
// the identity of a person (TozsamoscOsobyRCP) and puts the result in place of
// the set file `sciezkaZbioru` in one step, through the working file "Ctym.dta"
// beside it. Each record is taken as the set file holds it: its texts with a
// double quote as two apostrophes and in the file's code page, its amounts in
// at most 15 significant digits, so that records the file cannot tell apart
// are one person. A joined record is the person's
// first with the sums of items 8, 9, 10, 14, 17, 19-23 and the fund bases 77
// and 78, each none where the one rule of the funds of the month `fundusz`
// does not charge the person (by his key, over all his titles and lists of the
// set); and
// the sum of the working-time fractions each record's pay was computed by
// (equal denominators add their numerators, "  1  2" twice is "  2  2";
// different ones add over their least common multiple, 1/2 and 1/3 make
// "  5  6"; an empty or earlier version's fraction the wage calculation paid as
// full time counts as "  1  1"; a sum above full time is "  1  1"), numbered
// 1, 2, 3 ... `poGrupie` is told the number of records written so far. The
// chosen-person variables are left on the last person. A fraction the wage
// calculation's reading does not take throws EtatNieczytelny. `krok` names the
// step at work and `nazwisko` the surname last read, for the failure message;
// on a failure the set file stays as it was.
void PolaczRekordyOsob(std::vector<RekordRCP> rekordy, const std::string& sciezkaZbioru,
                       const MiesiacFunduszuPracy& fundusz,
                       const std::function<void(int)>& poGrupie, int& krok, std::string& nazwisko);

}  // namespace trelvin
