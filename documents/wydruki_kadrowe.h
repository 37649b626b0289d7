// The two printouts of the personnel printouts window: the employee list of
// every list of the payer, and the blank monthly attendance sheet of the active
// employees, each walking the lists and person files as the window's load does.
#pragma once

#include <string>

#include "common/lista_okna.h"
#include "platform/print_surface.h"

namespace trelvin {

// The employee list: the common heading of `lista` (the list and list date
// the printing window keeps), the column header, two lines per employee
// numbered across all lists, the common footer with the list's date, the end
// of the document. Errors of the walk (PrzejdzOsobyPlatnika) go on to the
// caller with the document left open.
void DrukujListePracownikow(platform::PrintSurface& wydruk, const ListaOkna& lista);

// The attendance sheet in landscape, "Courier New" of 9 points: the title with
// the month and year of the list date `dataListy`, the grid header of 31 days, five lines per
// employee who is active and not of group "w", the closing line, the legend of absence codes and
// the "wykonał" line, then the end of the document. Errors as above.
void DrukujListeObecnosci(platform::PrintSurface& wydruk, const std::string& dataListy);

}  // namespace trelvin
