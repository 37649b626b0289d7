// The one question of an output of several lists' cards of a month.
#include "printing/karty_list_potwierdzone.h"

#include "common/lista_okna.h"
#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "common/zmiene.h"
#include "pay_settings/zmiana_zestawu.h"
#include "payroll/zmiany_od_wykonania.h"
#include "payroll/zrodla_zbioru.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "records/rekord_listy.h"
#include "records/zestaw_listy.h"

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

bool KartyZestawuPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& okresy,
                              const std::string& tytul) {
  std::vector<RekordListy> listy;
  try {
    listy = ListyZestawu(NalezyDoBiezacegoZestawu);
  } catch (const platform::RuntimeError&) {
    return true;
  }
  return KartyListPotwierdzone(miesiac, SkrotyListZbioru(listy), okresy, tytul);
}

std::vector<std::string> OkresyRoku(const std::string& rok) {
  std::vector<std::string> okresy;
  for (int m = 1; m <= 12; ++m)
    okresy.push_back(platform::Right(rok, 2) + LiczbaZZerami2(m));
  return okresy;
}

}  // namespace trelvin
