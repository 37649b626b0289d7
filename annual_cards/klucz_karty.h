// The key by which the annual card takes an employee's card records.
#pragma once

#include <string>

#include "records/rekord_karty.h"

namespace trelvin {

// The record's key, its citizenship counted by the full rule (empty or beginning
// with "0" is "POLSKIE") and kept so in the record, so that a rewrite writes it
// back counted.
std::string KluczKarty(RekordKarty& karta);

}  // namespace trelvin
