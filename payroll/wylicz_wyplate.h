// The wage calculation of one employee's month. The caller sets
// IdWybranejOsoby (the employee's key) and NazwiskoWybranejOsoby (for its
// messages); the month is that of DataListy, the list that of SciezkaPlac and
// SkrotListy. The results are left in the wage results (payroll/wage_results.h),
// the rates of the year in the rate variables and the employee's person and pay
// data in the record buffer.
#pragma once

#include "payroll/wyliczenie.h"

namespace trelvin {

// Computes the month of the employee IdWybranejOsoby names. Returns whether the
// employee was computed: false without a pay record for the key (no message) or
// after a run-time error (its message shown); the results are then those of the
// stages reached, the others 0.
bool WyliczWyplate();

// Step 5, after the holiday pay: from DataListy, the pay record as read
// (PlacaWyliczenia), UrlopDni and the buffer's Etat, the list year and month,
// the days of the month, the base days (31 for an owner in a month of 31),
// the sick days (the four periods' days rounded half to even), the unpaid
// days, the days not worked and the working-time index (the fraction
// "  1  2" gives 0.5, an empty or zero fraction 1, a zero denominator keeps
// the index w holds, the pay record's).
void PoliczDniMiesiaca(Wyliczenie& w);

// Stage 7: no more unpaid days than the month's base days.
void OgraniczDniBezplatne(Wyliczenie& w);

// While an object of this class lives, the wage calculation reads the rates
// file, the pay file, the person file, the holiday sheet and the variants file
// once and finds each employee's records in memory, with the same results,
// messages and errors as reading the files for every employee. A run over a
// whole list (the card file, the month-start zeroing) holds one for its length;
// nothing may write those files meanwhile. Objects do not nest.
class WczytaneZbiory {
 public:
  WczytaneZbiory();
  ~WczytaneZbiory();
  WczytaneZbiory(const WczytaneZbiory&) = delete;
  WczytaneZbiory& operator=(const WczytaneZbiory&) = delete;
};

}  // namespace trelvin
