// The printout of a transfer list: a ruled table of the payments with the page
// carry-overs, the total and the signature line.
#pragma once

#include <string>

namespace trelvin {

// Prints the transfer list of the list date given (the window's) and
// SymbolZestawu, that date on its signature line, on the program's
// printer, the kind of list chosen in the window and the recognised bank's
// caption in its heading. The amount column is 10 characters wide, or as wide
// as the widest amount or total, which is the sum of the printed amounts. A
// missing list is told and nothing is printed; any failure, the printer's among
// them, ends the document with what was printed and is reported with its step.
void DrukujPrzelewy(const std::string& rodzajListy, const std::string& nazwaBanku,
                    const std::string& dataListy);

}  // namespace trelvin
