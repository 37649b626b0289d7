// The list and list date a window keeps, taken from the shared state at its
// load.
#include "common/lista_okna.h"

#include "common/global_state.h"
#include "common/sciezki.h"
#include "platform/text.h"

namespace trelvin {

std::string ListaOkna::Okres() const {
  return OkresDatyListy(dataListy);
}

std::string ListaOkna::Rok() const {
  return platform::Right(dataListy, 4);
}

bool TaSamaLista(const ListaOkna& a, const ListaOkna& b) {
  return a.skrotPlatnika == b.skrotPlatnika && a.skrotListy == b.skrotListy &&
         a.dataListy == b.dataListy;
}

ListaOkna AktualnaLista() {
  return {SkrotPlatnika, SkrotListy,         NazwaListy,         NumerListy,        GrupaListy,
          DataListy,     SciezkaPlikuOsob(), SciezkaPlikuKadr(), SciezkaPlikuPlac()};
}

}  // namespace trelvin
