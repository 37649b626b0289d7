// The owner's insurance code.
#include "records/kod_wlasciciela.h"

#include "platform/text.h"

namespace trelvin {

bool KodWlasciciela(const std::string& kodUbezpieczenia) {
  return platform::Left(kodUbezpieczenia, 3) == "051";
}

}  // namespace trelvin
