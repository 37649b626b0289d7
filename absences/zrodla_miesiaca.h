// The employee's records of one month as the average base and the certificate
// read them: the first record of the month's card file, the first or every
// line of an additional list, and the amounts' text.
#pragma once

#include <optional>
#include <string>

#include "records/rekord_karty.h"

namespace trelvin {

// The employee's first record of the month's card file, or nothing; the record
// found holds a citizenship "0" as "POLSKIE", and its key follows the
// employee-key rule. Only the fields `pola` and the key's are read (every
// record's others passed over, as other people's records need no more); the
// others stay empty. Errors: 53 no file, 76 no folder, 62 a file that ends
// inside a record.
std::optional<RekordKarty> KartaOsoby(const std::string& sciezka, const std::string& klucz,
                                      const PolaKarty& pola = PolaKarty().set());

// The same, with a missing file or folder giving nothing; other errors thrown.
std::optional<RekordKarty> KartaOsobyJesliJest(const std::string& sciezka, const std::string& klucz,
                                               const PolaKarty& pola = PolaKarty().set());

// An amount as a cell or box shows it: rounded to grosze, the regional decimal
// comma.
std::string TekstKwoty(double liczba);

}  // namespace trelvin
