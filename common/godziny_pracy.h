// The working hours of a month as the labour code counts them, and the public
// holidays they leave out: what a month begun or ended mid-month is paid by.
#pragma once

namespace trelvin {

// Whether the day is a public holiday: 1 and 6 January, Easter Sunday and
// Monday, 1 and 3 May, Pentecost Sunday, Corpus Christi, 15 August, 1 and 11
// November, 24 December (from 2025), 25 and 26 December.
bool DzienUstawowoWolny(int rok, int miesiac, int dzien);

// The working hours of days `odDnia` to `doDnia` of a month: 8 for each day
// Monday to Friday, less 8 for each public holiday that falls on a day other
// than a Sunday (a holiday on a Saturday frees another day); never below 0.
// Days outside the month count nothing.
double GodzinyPracyDni(int rok, int miesiac, int odDnia, int doDnia);

}  // namespace trelvin
