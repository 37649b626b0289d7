// The two printouts of the personnel printouts window: the employee list of
// every list of the payer, and the blank monthly attendance sheet of the active
// employees, each walking the lists and person files as the window's load does.
#pragma once

#include "platform/print_surface.h"

namespace trelvin {

// The employee list: the common heading, the column header, two lines per
// employee numbered across all lists, the common footer, the end of the
// document. Errors of the walk (PrzejdzOsobyPlatnika) go on to the caller with
// the document left open.
void DrukujListePracownikow(platform::PrintSurface& wydruk);

// The attendance sheet in landscape, "Courier New" of 9 points: the title with
// the list month, the grid header of 31 days, five lines per employee who is
// active and not of group "w", the closing line, the legend of absence codes and
// the "wykonał" line, then the end of the document. Errors as above.
void DrukujListeObecnosci(platform::PrintSurface& wydruk);

}  // namespace trelvin
