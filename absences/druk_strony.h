// The one page the working-time and holiday printouts make: after the printer question,
// lines of "Courier New" 9 points on a print surface in the orientation asked,
// and the end of the document.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/print_surface.h"

namespace trelvin {

// Prints on `wydruk` the lines `linie` gives, each a line of its own, in the
// orientation `orientacja`, then ends the document; the surface keeps the
// orientation it had before. A printer failure shows "Błąd nr " with its
// number, " w lini " and the step, and ends the document.
void DrukujStroneCzasuPracy(platform::PrintSurface& wydruk, int orientacja,
                            const std::function<std::vector<std::string>()>& linie);

// Asks whether the printer is ready (SprawdzDrukarke) and on yes prints the page
// as above on the program's printer.
void DrukujStroneCzasuPracy(int orientacja, const std::function<std::vector<std::string>()>& linie);

}  // namespace trelvin
