// The body of the on-screen payroll list: the card file of the asked month
// turned into the employees' lines, the summary, the employer's contributions
// and the benefits. Besides what it shows, a preview writes the list's sums
// file, the card file's fingerprint beside it, as the printout does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "platform/list_box.h"

namespace trelvin {

// Re-reads the program settings and, once the card file of `okres` (rrmm) of
// the payer and list `listaPlac` is read, calls `naglowek` with the column
// headings and adds the body under whatever `lista` holds: five lines and a
// light ruled line an employee, the heavy line, the summary, the heavy line,
// the contributions by the list's group letter and, when the
// month has sickness or maternity benefits, their table. The headings, the
// employees and the summary widen their columns together to an amount wider
// than its column. A missing card file or settings file shows "Brak Kartoteki
// ..." and adds nothing; any other failure its error number and step, the
// headings and the employees read before it shown. The month is worked at the
// rates of its own year, whatever list date is in force; without them nothing
// is added, the refusal naming the year.
void BudujPodgladListy(platform::ListBox& lista, const ListaOkna& listaPlac,
                       const std::string& okres,
                       const std::function<void(const std::vector<std::string>&)>& naglowek);

}  // namespace trelvin
