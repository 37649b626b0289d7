// The set rule over a list's set letter.
#include "records/zestaw_listy.h"

#include "common/global_state.h"
#include "platform/text.h"

namespace trelvin {

bool NalezyDoZestawu(const RekordListy& lista, const std::string& symbol) {
  if (symbol.empty())
    return false;
  const std::string litera = platform::Trim(lista.Zestaw);
  return litera.empty() || platform::InStr(symbol, litera) > 0;
}

bool NalezyDoBiezacegoZestawu(const RekordListy& lista) {
  return NalezyDoZestawu(lista, SymbolZestawu);
}

}  // namespace trelvin
