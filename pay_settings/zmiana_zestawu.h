// What the bulk changes of a set share: the lists of the current payer that
// belong to the set, and the rewrite of each list's pay file with every record
// passed through one change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/rekord_listy.h"
#include "records/rekord_placy.h"

namespace trelvin {

// The stem of a list's files: its short name in eight characters, without the
// blanks that pad it.
std::string SkrotPliku(const RekordListy& lista);

// The lists of the current payer's registry that `nalezy` takes, in registry
// order; LiczbaList becomes their number and ZestawZUS is left on the registry's
// last line. 53 when the payer has no registry.
std::vector<RekordListy> ListyZestawu(const std::function<bool(const RekordListy&)>& nalezy);

// Rewrites the pay file of every list, in order, through "tymcz.dta" of the
// payer's bazy folder, each record passed through `zmiana`.
// A list whose short name is no plain name or whose pay file is missing is
// reported and skipped. Any other failure is reported with its error number and
// the list's name under `tytul` and ends the run: the lists before stay changed,
// the current one as it was. Returns whether the run went to the end.
bool ZmienPlaceList(const std::vector<RekordListy>& listy, const std::string& tytul,
                    const std::function<void(RekordPlacy&)>& zmiana);

}  // namespace trelvin
