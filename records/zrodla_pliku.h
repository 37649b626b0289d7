// What a made file was made from: the files its making read, each with its
// fingerprint, written beside it, so that a later output of it can tell
// whether any of them changed since and the file no longer says what they do.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trelvin {

// Writes the made file `sciezka` through `zapisz` and, beside it, the
// fingerprints of the files `zrodla` its making read (ZapiszZOdciskami): the
// file stands beside its own record, or beside an earlier one, whatever moment
// the program is killed. Without sources (figures typed, nothing gathered)
// the file keeps no record: an earlier one goes before it is written. Errors:
// as ZapiszZOdciskami's.
void ZapiszZeZrodlami(const std::string& sciezka, const std::vector<std::string>& zrodla,
                      const std::function<void()>& zapisz);

// The files of the record beside the made file `sciezka` whose fingerprint is
// not the one written there, as paths on the disk; none without a record (a
// file made by an earlier version, taken as it stands). A record that cannot
// be read is named itself: what the file was made from cannot be told.
std::vector<std::string> ZrodlaZmienione(const std::string& sciezka);

}  // namespace trelvin
