// The list and list date a window keeps, taken from the shared state at its
// load, and the caption that names them when they are not the current ones.
#include "common/lista_okna.h"

#include <string>

#include "common/global_state.h"
#include "common/sciezki.h"

namespace trelvin {

bool TaSamaLista(const ListaOkna& a, const ListaOkna& b) {
  return a.skrotPlatnika == b.skrotPlatnika && a.skrotListy == b.skrotListy &&
         a.dataListy == b.dataListy;
}

ListaOkna ListaMiesiaca(const MiesiacOkna& miesiac, const std::string& skrot) {
  ListaOkna lista;
  static_cast<MiesiacOkna&>(lista) = miesiac;
  lista.skrotListy = skrot;
  return lista;
}

ListaOkna AktualnaLista() {
  return {BiezacyMiesiac(),   SkrotListy,         NazwaListy,         NumerListy, GrupaListy,
          SciezkaPlikuOsob(), SciezkaPlikuKadr(), SciezkaPlikuPlac(), OpisListy};
}

std::string TytulOknaListy(const std::string& tytul, const ListaOkna& lista) {
  if (TaSamaLista(lista, AktualnaLista()))
    return tytul;
  return tytul + " - lista " + lista.skrotListy + ", data listy " + lista.dataListy;
}

}  // namespace trelvin
