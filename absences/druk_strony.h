// The one page the working-time and holiday printouts make: after the printer question,
// lines of "Courier New" 9 points on the program's printer in the orientation
// asked, and the end of the document.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trelvin {

// Asks whether the printer is ready (SprawdzDrukarke) and on yes prints the
// lines `linie` gives, each a line of its own, then ends the document; the
// printer keeps the orientation it had before. A
// printer failure shows "Błąd nr " with its number, " w lini " and the step,
// and ends the document.
void DrukujStroneCzasuPracy(int orientacja, const std::function<std::vector<std::string>()>& linie);

}  // namespace trelvin
