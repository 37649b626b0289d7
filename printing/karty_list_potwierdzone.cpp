// The one question of an output of several lists' cards of a month.
#include "printing/karty_list_potwierdzone.h"

#include <map>
#include <string>
#include <vector>

#include "common/global_state.h"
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
namespace {

// Adds what changed since the cards of the lists `skroty` of the month
// `okres` were made; a list without a card file of the month adds nothing.
void DodajZmianyKart(ZmianyOdWykonania& zmiany, const MiesiacOkna& miesiac,
                     const std::vector<std::string>& skroty, const std::string& okres) {
  for (const std::string& skrot : skroty) {
    const ListaOkna lista = ListaMiesiaca(miesiac, skrot);
    if (ZwyklaNazwa(skrot) && platform::FileExists(SciezkaPlikuKart(lista, okres)))
      zmiany.Dodaj(CoZmienionoOdWykonania(WykonanaKarta(lista, okres)));
  }
}

// The short names of the lists of the set `zestaw`, read from the registry
// once and kept in `skroty`.
const std::vector<std::string>& SkrotyZestawu(
    std::map<std::string, std::vector<std::string>>& skroty, const std::string& zestaw) {
  auto znalezione = skroty.find(zestaw);
  if (znalezione == skroty.end()) {
    const auto nalezy = [&](const RekordListy& lista) { return NalezyDoZestawu(lista, zestaw); };
    znalezione = skroty.emplace(zestaw, SkrotyListZbioru(ListyZestawu(nalezy))).first;
  }
  return znalezione->second;
}

}  // namespace

bool KartyListPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                           const std::vector<std::string>& okresy, const std::string& tytul) {
  ZmianyOdWykonania zmiany;
  for (const std::string& okres : okresy)
    DodajZmianyKart(zmiany, miesiac, skroty, okres);
  return PrzyjacZmiany(zmiany, CelPytania::kWydruk, miesiac.dataListy, tytul);
}

bool KartyListPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& skroty,
                           const std::string& tytul) {
  return KartyListPotwierdzone(miesiac, skroty, {miesiac.Okres()}, tytul);
}

bool KartyZestawuPotwierdzone(const MiesiacOkna& miesiac, const std::vector<std::string>& okresy,
                              const std::string& tytul) {
  std::vector<OkresZestawu> okresyZestawu;
  for (const std::string& okres : okresy)
    okresyZestawu.push_back({okres, SymbolZestawu});
  return KartyZestawowPotwierdzone(miesiac, okresyZestawu, tytul);
}

bool KartyZestawowPotwierdzone(const MiesiacOkna& miesiac, const std::vector<OkresZestawu>& okresy,
                               const std::string& tytul) {
  std::map<std::string, std::vector<std::string>> skrotyZestawow;
  ZmianyOdWykonania zmiany;
  for (const OkresZestawu& okres : okresy) {
    const std::vector<std::string>* skroty = nullptr;
    try {
      skroty = &SkrotyZestawu(skrotyZestawow, okres.zestaw);
    } catch (const platform::RuntimeError&) {
      return true;
    }
    DodajZmianyKart(zmiany, miesiac, *skroty, okres.okres);
  }
  return PrzyjacZmiany(zmiany, CelPytania::kWydruk, miesiac.dataListy, tytul);
}

std::vector<std::string> OkresyRoku(const std::string& rok) {
  std::vector<std::string> okresy;
  for (int m = 1; m <= 12; ++m)
    okresy.push_back(platform::Right(rok, 2) + LiczbaZZerami2(m));
  return okresy;
}

}  // namespace trelvin
