// The month's card record of one employee, filled from the wage calculation's
// results: what the card-file run writes for each computed employee.
#pragma once

#include <string>

#include "records/rekord_karty.h"

namespace trelvin {

// The card record of the employee the wage calculation has just computed, keyed
// `klucz`: the wage results; the person fields of the record buffer as the
// calculation left them; the copies of the pay record from PlacaWyliczenia
// (the relief 31 from the buffer, where the calculation clears it in a month
// without tax); the chosen person's names and insurance code (trimmed by the
// caller), the list date and the contribution rates of the year.
RekordKarty KartaZWynikow(const std::string& klucz);

}  // namespace trelvin
