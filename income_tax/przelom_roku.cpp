// The turn of the year for the windows of the year's tax declarations.
#include "income_tax/przelom_roku.h"

#include <string>

#include "platform/numbers.h"
#include "platform/text.h"

namespace trelvin {

std::optional<std::string> RokPoprzedniNaPrzelomie(const std::string& dataListy) {
  const std::string miesiac = platform::Mid(dataListy, 4, 2);
  const std::string rok = platform::Mid(dataListy, 7, 4);
  if (platform::Len(dataListy) != 10 || !platform::IsNumeric(miesiac) ||
      !platform::IsNumeric(rok) || platform::Val(miesiac) < 1 || platform::Val(miesiac) > 2)
    return std::nullopt;
  return std::to_string(static_cast<int>(platform::Val(rok)) - 1);
}

}  // namespace trelvin
