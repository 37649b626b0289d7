// The one question of an output of several lists' cards of a month.
#include "printing/karty_list_potwierdzone.h"

#include "common/lista_okna.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "payroll/zmiany_od_wykonania.h"
#include "platform/files.h"

namespace trelvin {

bool KartyListPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                           const std::vector<std::string>& okresy, const std::string& tytul) {
  ZmianyOdWykonania zmiany;
  for (const std::string& okres : okresy) {
    for (const std::string& skrot : skroty) {
      const ListaOkna lista = ListaMiesiaca(miesiac, skrot);
      if (ZwyklaNazwa(skrot) && platform::FileExists(SciezkaPlikuKart(lista, okres)))
        zmiany.Dodaj(CoZmienionoOdWykonania(WykonanaKarta(lista, okres)));
    }
  }
  return PrzyjacZmiany(zmiany, CelPytania::kWydruk, miesiac.dataListy, tytul);
}

bool KartyListPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                           const std::string& tytul) {
  return KartyListPotwierdzone(miesiac, skroty, {miesiac.Okres()}, tytul);
}

}  // namespace trelvin
