// Which months a change of a list touches, and their stored cards taking the
// rule of the funds.
#include "additional_lists/fundusze_kart_list.h"

#include <set>
#include <string>
#include <vector>

#include "common/sciezki.h"
#include "payroll/fundusz_pracy_miesiaca.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace trelvin {
namespace {

// The months "rrmm" the change touched, the window's first.
std::vector<std::string> MiesiaceZmiany(const PracownikOkna& lista, RodzajListyDodatkowej rodzaj,
                                        const std::vector<RekordListyDodatkowej>& przedZmiana) {
  std::vector<std::string> miesiace = {lista.Okres()};
  if (rodzaj != RodzajListyDodatkowej::kTrzynastki)
    return miesiace;
  // Starting with the window's month keeps a line dated in it from adding it twice: window "0903"
  // with lines of March, May and May 2009 gives "0903", "0905".
  std::set<std::string> dodane = {lista.Okres()};
  for (const RekordListyDodatkowej& linia : przedZmiana) {
    if (linia.Pole32.Kind() != platform::VariantKind::kText)
      continue;
    const std::string data = linia.Pole32.Text();
    // The date's last four characters are its year; another year's months are left out, as the
    // rates passed on belong to the list's year.
    if (platform::Right(data, 4) != lista.Rok())
      continue;
    const std::string okres = OkresDatyListy(data);
    if (dodane.insert(okres).second)
      miesiace.push_back(okres);
  }
  return miesiace;
}

}  // namespace

bool RodzajMiesiacaFunduszy(RodzajListyDodatkowej rodzaj) {
  return rodzaj == RodzajListyDodatkowej::kGodziny || rodzaj == RodzajListyDodatkowej::kDodatki ||
         rodzaj == RodzajListyDodatkowej::kTrzynastki;
}

// `przedZmiana` has to be taken before the list is saved or deleted, since the dates of replaced
// lines can't be read from the list afterwards.
bool UstalFunduszeKartPoZmianie(const PracownikOkna& lista, RodzajListyDodatkowej rodzaj,
                                const std::vector<RekordListyDodatkowej>& przedZmiana,
                                const StawkiRoku& stawki) {
  // A kind outside the funds counts as success, not failure.
  if (!RodzajMiesiacaFunduszy(rodzaj))
    return true;
  for (const std::string& okres : MiesiaceZmiany(lista, rodzaj, przedZmiana)) {
    // The first failure ends the loop: months already done are not undone here, and later ones
    // stay untouched.
    if (!MiesiacFunduszuPracy::UstalZapisaneKarty(lista, okres, stawki))
      return false;
  }
  return true;
}

}  // namespace trelvin
