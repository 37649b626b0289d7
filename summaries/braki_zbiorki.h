// What the totals of a set summary lack: a list of the set whose month has
// amounts but no sums file (its printout never made), or whose sums file was
// written before its source last changed; and the notes that name such lists
// under the totals and on screen.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/miesiac_okna.h"
#include "payroll/rok_platnika.h"
#include "payroll/zmiany_od_wykonania.h"

namespace trelvin {

// The kind of list whose sums a part of the summary adds.
enum class RodzajSumZbiorki { kPlac, kGodzin, kDodatkow };

// Why the sums of a list fall short of its month.
enum class BrakSum {
  kNiewydrukowana,  // the month has amounts, but no sums file
  kZmieniona,       // the sums file is of the list before its last change
  kNiezgodna,       // the sums file lies beside the record of another printout of it
};

struct BrakZbiorki {
  RodzajSumZbiorki rodzaj;
  BrakSum brak;
  std::string skrot;  // the list's short name
};

// What the sums of the kind of the list `skrot` (a plain name) lack for the
// month "rrmm", where the sums file is `sciezkaSum`: a payroll list whose card
// file is there, or an hours or additional-payments list whose file has a line
// with an amount, without a sums file; or a sums file whose fingerprint of its
// source (the card file, the line list file) differs from the source now.
// Nothing when the sums are whole and current, or when the month has nothing.
// A payroll list's sums are judged by `sprawdzone`, the check the summary's
// question took of them (SprawdzSumyPlac), when it holds the list.
using SprawdzenieSumPlac = std::vector<std::pair<std::string, ZmianyOdWykonania>>;
std::optional<BrakSum> BrakSumListy(RodzajSumZbiorki rodzaj, const std::string& skrot,
                                    const std::string& okres, const std::string& sciezkaSum,
                                    const SprawdzenieSumPlac& sprawdzone = {});

// Whether the month "rrmm" of the hours or additional-payments list `skrot` (a
// plain name) has a line that pays (LiniaZWyplata); a list file that cannot be
// read may pay, and counts.
bool ListaMiesiacaZWyplata(RodzajSumZbiorki rodzaj, const std::string& skrot,
                           const std::string& okres);

// The lines that say which lists the totals of the month "rrmm" lack and why,
// two for each kind and reason, in the order of `braki` grouped by kind and
// reason; none for none.
std::vector<std::string> UwagaOBrakach(const std::vector<BrakZbiorki>& braki,
                                       const std::string& okres);

// What changed since each payroll sums file of the current set's lists for
// the month of `miesiac` was made (CoZmienionoOdWykonania of the sums against
// their cards), with the list's short name, in the registry's order: taken once before the summary,
// for its question and its notes alike. The lists' year is read into `rok`, the payer's year the
// summary's press keeps. Errors of the registry: as CzytajRejestrList's.
SprawdzenieSumPlac SprawdzSumyPlac(const MiesiacOkna& miesiac, RokPlatnika& rok);

// The cards of those lists made on a year changed since, of the check
// `sprawdzone`; the sums' own change and another printout's record are told in
// the summary's notes.
ZmianyOdWykonania KartySumNaDawnymRoku(const SprawdzenieSumPlac& sprawdzone);

// The message on screen of one lack or more: the lines of UwagaOBrakach and
// what to print again.
std::string KomunikatOBrakach(const std::vector<BrakZbiorki>& braki, const std::string& okres);

}  // namespace trelvin
