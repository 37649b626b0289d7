// The payer's lists read from its registry.
#include "payroll/listy_platnika.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/nazwa_pliku.h"
#include "common/sciezki.h"
#include "pay_settings/zmiana_zestawu.h"
#include "platform/record_file.h"
#include "records/plik_rekordow.h"
#include "records/rekord_listy.h"

namespace trelvin {

// Reads a payer's registry record by record and turns it into window lists: the records go through
// one filter that drops repeats and unusable names, and the whole-payer query runs that filter
// with a predicate accepting every record.
std::vector<RekordListy> RejestrPlatnika(const std::string& skrotPlatnika) {
  std::optional<platform::RecordReader> plik = OtworzJesliJest(SciezkaRejestruList(skrotPlatnika));
  std::vector<RekordListy> rejestr;
  // An empty `plik` ends the loop before the first read, so the registry comes back empty.
  while (plik && !plik->Eof())
    rejestr.push_back(CzytajRekordListy(*plik));
  return rejestr;
}

std::vector<ListaOkna> ListyRejestru(const std::vector<RekordListy>& rejestr,
                                     const std::function<bool(const RekordListy&)>& wziety,
                                     const ListaOkna& wzor) {
  std::vector<ListaOkna> listy;
  for (const RekordListy& r : rejestr) {
    const std::string skrot = SkrotPliku(r);
    const bool juzJest = std::any_of(listy.begin(), listy.end(),
                                     [&](const ListaOkna& l) { return l.skrotListy == skrot; });
    // Only lists already taken count as repeats: if `wziety` refuses the first ADM record, a later
    // ADM record can still enter.
    if (juzJest || !ZwyklaNazwa(skrot) || !wziety(r))
      continue;
    ListaOkna lista = wzor;
    lista.skrotListy = skrot;
    listy.push_back(lista);
  }
  return listy;
}

std::vector<ListaOkna> ListyPlatnika(const ListaOkna& lista) {
  std::vector<ListaOkna> listy = ListyRejestru(
      RejestrPlatnika(lista.skrotPlatnika), [](const RekordListy&) { return true; }, lista);
  // Searches the filtered lists, so a `lista` whose registered short name was passed over as
  // unusable also yields none.
  const bool wRejestrze = std::any_of(listy.begin(), listy.end(), [&](const ListaOkna& l) {
    return l.skrotListy == lista.skrotListy;
  });
  return wRejestrze ? listy : std::vector<ListaOkna>{};
}

}  // namespace trelvin
