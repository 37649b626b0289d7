// The postal-code lookup that fills the address fields of the payer window and
// the employee card from the installation's table of the region's postal codes.
#pragma once

#include <string>

namespace trelvin {

// Empties MiejscowoscZKodu, PocztaZKodu, GminaZKodu, PowiatZKodu and
// WojewodztwoZKodu, then fills them with the town, post office, commune, county
// and voivodeship of the row whose code equals the argument exactly ("62-800";
// blanks and letter case count). The table is "dane\kody.dat" in the program's
// folder: one record per row, the code and those five texts. Without the table
// no code matches, and the user types the address.
void SzukajKoduPocztowego(std::string KodPocztowy);

}  // namespace trelvin
