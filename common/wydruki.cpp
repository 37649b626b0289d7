// The table of printouts that lower folders start, kept for the whole program.
#include "common/wydruki.h"

#include <utility>

namespace trelvin {
namespace {

WydrukiProgramu& Tabela() {
  static WydrukiProgramu tabela;
  return tabela;
}

}  // namespace

const WydrukiProgramu& Wydruki() {
  return Tabela();
}

void UstawWydrukiProgramu(WydrukiProgramu wydruki) {
  Tabela() = std::move(wydruki);
}

}  // namespace trelvin
