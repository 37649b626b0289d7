// The question before an output uses a file made earlier from others (a
// transfer list, a saved form) whose sources changed since.
#pragma once

#include <string>

namespace trelvin {

// Whether an output of the made file `sciezka` goes on: at once when nothing
// it was made from changed since (ZrodlaZmienione) or it has no record; else
// the user's Tak to a question naming `co` (what the file is, "Zbiór
// przelewów"), the changed files, and `krok`, the step that makes it again.
// The default answer is Nie: the file may no longer say what is due.
bool ZrodlaPotwierdzone(const std::string& sciezka, const std::string& co, const std::string& krok,
                        const std::string& tytul);

}  // namespace trelvin
