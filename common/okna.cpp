// The table of windows that lower folders open, kept for the whole program.
#include "common/okna.h"

#include <utility>

namespace trelvin {
namespace {

OknaProgramu& Tabela() {
  static OknaProgramu tabela;
  return tabela;
}

}  // namespace

const OknaProgramu& Okna() {
  return Tabela();
}

void UstawOknaProgramu(OknaProgramu okna) {
  Tabela() = std::move(okna);
}

}  // namespace trelvin
