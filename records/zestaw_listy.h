// Which lists of the registry a set takes in: the one rule every summary, bulk
// change and transfer of a set applies to a list's set letter.
#pragma once

#include <string>

#include "records/rekord_listy.h"

namespace trelvin {

// Whether the list belongs to the set `symbol`: its set letter occurs in the
// symbol, so a symbol of several letters takes in the lists of each. A list
// without a set letter, stored empty or as the one blank the registry window
// writes, belongs to every set; an empty symbol takes no list.
bool NalezyDoZestawu(const RekordListy& lista, const std::string& symbol);

// The same for the current set, SymbolZestawu.
bool NalezyDoBiezacegoZestawu(const RekordListy& lista);

}  // namespace trelvin
