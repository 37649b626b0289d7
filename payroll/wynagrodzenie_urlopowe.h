// The holiday pay of the list month, taken from the employee's block of the
// holiday sheet (records/rekord_urlopow.h) when the holidays are settled in the
// payroll list.
#pragma once

namespace trelvin {

// Sets UrlopDni, UrlopStawka and Urlopowe of the employee IdWybranejOsoby for
// the month of DataListy: the list month's holiday days and daily rate of the
// first block of the key whose settle flag is "1", and their product rounded to
// grosze. Without such a block, without the sheet, or when the sheet cannot be
// read, all three are 0; no message is shown. The person variables of the
// record buffer are left as they are.
void WyliczWynagrodzenieUrlopowe();

}  // namespace trelvin
