// The month a list's pay file is prepared for: the latest month its records
// were zeroed for, which the zeroing and the card-file run compare with the
// month of the list date.
#pragma once

#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "records/rekord_placy.h"

namespace trelvin {

// The month of a date "dd-mm-rrrr" as "rrrrmm", so that months compare as
// texts; empty for an empty date.
std::string MiesiacDaty(const std::string& data);

// The zeroing date (field 133) of the record zeroed for the latest month;
// empty when no record was ever zeroed. Every record is asked, not only the
// first: a record added since the last zeroing carries no date.
std::string DataOstatniegoZerowania(const std::vector<RekordPlacy>& rekordy);

// The month "rrrrmm" before the month "rrrrmm"; December of the year before
// for January.
std::string MiesiacPrzed(const std::string& miesiac);

// Whether the list's card run of the month `okres` ("rrmm") is refused because
// the list's pay file was zeroed for a later month since: the month's card can
// then be corrected only in the month card editor. False when the pay file is
// not there. Errors other than a missing file: as CzytajPlace's.
bool KartotekaZamknieta(const ListaOkna& lista, const std::string& okres);
// The same of the list's pay records `place` as already read.
bool KartotekaZamknieta(const std::vector<RekordPlacy>& place, const std::string& okres);

// A month "rrrrmm" as the messages name it, "mm-rrrr".
std::string MiesiacKomunikatu(const std::string& miesiac);

}  // namespace trelvin
