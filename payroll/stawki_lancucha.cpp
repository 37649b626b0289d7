// The chain's rates read from the shared rate variables.
#include "payroll/stawki_lancucha.h"

#include "common/global_state.h"
#include "platform/numbers.h"

namespace trelvin {

StawkiLancucha StawkiLancuchaZeStanu() {
  return {StawkaEmerytalna, StawkaRentowa, StawkaChorobowa, StawkaZdrowotnaNieodliczana,
          StawkaZDI,        KwotaGRE};
}

ProgPodatku ProgPodatkuZeStanu() {
  return {platform::Val(ProgI), platform::Val(Stawka1) / 100, platform::Val(Stawka2) / 100};
}

}  // namespace trelvin
