// The payer's lists as its registry holds them: every list of the payer, or
// those of one contribution set, each once, in the registry's order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "records/rekord_listy.h"

namespace trelvin {

// The payer's registry, empty when the payer has none.
std::vector<RekordListy> RejestrPlatnika(const std::string& skrotPlatnika);

// The lists of the registry `rejestr` that `wziety` takes, each once, in the
// registry's order; a list whose short name can name no file is passed over,
// as the set passes it over. `wzor` gives the payer and the list date.
std::vector<ListaOkna> ListyRejestru(const std::vector<RekordListy>& rejestr,
                                     const std::function<bool(const RekordListy&)>& wziety,
                                     const ListaOkna& wzor);

// Every list of the payer of `lista`, itself among them, in the registry's
// order, whatever set each is declared in; none when the registry does not
// hold `lista`.
std::vector<ListaOkna> ListyPlatnika(const ListaOkna& lista);

}  // namespace trelvin
