// The base of an employee's 13th salary: a year's monthly contribution bases
// from the card files and the amounts of the year's hours, additional-payments,
// holiday-benefit and jubilee lists of the same payroll list.
#pragma once

#include <optional>
#include <string>

#include "common/lista_okna.h"

namespace trelvin {

// The base of the employee `klucz` in the year "rr" (two characters) of the
// payer and list `lista`, rounded to grosze. Only the first record or line of
// the employee in each file counts; a missing file adds nothing. A file that is
// there but cannot be read whole gives no base: the user is told, naming the
// file, rather than handed the part of the year read before it.
std::optional<double> PodstawaTrzynastki(const ListaOkna& lista, const std::string& rok,
                                         const std::string& klucz);

}  // namespace trelvin
