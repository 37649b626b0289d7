// The employee's record of a month's card file, as the sick-leave history and
// the average base read it.
#pragma once

#include <optional>
#include <string>

#include "records/rekord_karty.h"

namespace trelvin {

// The employee's first record of the month's card file, or nothing. Every
// record read goes into the record buffer, a citizenship "0" as "POLSKIE"; the
// record's key follows the employee-key rule. Errors: 53 no file, 76 no folder,
// 62 a file that ends inside a record.
std::optional<RekordKarty> KartaOsoby(const std::string& sciezka, const std::string& klucz);

}  // namespace trelvin
