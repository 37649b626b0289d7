// The number of days of a calendar month, which the absences, the working time
// and the Labour Fund test of the printouts share.
#pragma once

namespace trelvin {

// The number of days of the month, 28 to 31, worked out by the calendar: the
// day before the first day of the following month.
int DniMiesiaca(int rok, int miesiac);

}  // namespace trelvin
