// What a transfer file was built from: the files its build read, each with
// its fingerprint, written beside it, so that its printout and its exports can
// tell whether a card or a line changed since and the amounts it sends are no
// longer what is due.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trelvin {

// Writes the transfer file `sciezka` through `zapisz` and, beside it, the
// fingerprints of the files `zrodla` its build read (ZapiszZOdciskami): the
// file stands beside its own record, or beside an earlier one, whatever moment
// the program is killed. Errors: as ZapiszZOdciskami's.
void ZapiszPrzelewyZeZrodlami(const std::string& sciezka, const std::vector<std::string>& zrodla,
                              const std::function<void()>& zapisz);

// Whether a printout or an export of the transfer file `sciezka` goes on: at
// once when no file its build read changed since, or when it has no record (a
// file built by an earlier version, taken as it stands); else the user's Tak
// to a question naming the changed files and the step that mends it. The
// default answer is Nie: a transfer sends money.
bool PrzelewyAktualnePotwierdzone(const std::string& sciezka, const std::string& tytul);

}  // namespace trelvin
