// The list and list date a window keeps, taken from the shared state at its
// load.
#include "common/lista_okna.h"

#include "common/global_state.h"
#include "common/sciezki.h"

namespace trelvin {

bool TaSamaLista(const ListaOkna& a, const ListaOkna& b) {
  return a.skrotPlatnika == b.skrotPlatnika && a.skrotListy == b.skrotListy &&
         a.dataListy == b.dataListy;
}

ListaOkna AktualnaLista() {
  return {BiezacyMiesiac(), SkrotListy,         NazwaListy,         NumerListy,
          GrupaListy,       SciezkaPlikuOsob(), SciezkaPlikuKadr(), SciezkaPlikuPlac()};
}

}  // namespace trelvin
