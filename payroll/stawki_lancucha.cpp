// The chain's rates read from the shared rate variables.
#include "payroll/stawki_lancucha.h"

#include "common/global_state.h"

namespace trelvin {

StawkiLancucha StawkiLancuchaZeStanu() {
  return {StawkaEmerytalna, StawkaRentowa, StawkaChorobowa, StawkaZdrowotnaNieodliczana,
          StawkaZDI,        KwotaGRE};
}

}  // namespace trelvin
