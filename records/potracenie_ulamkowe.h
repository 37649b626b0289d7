// A deduction of the pay record strictly between 0 and 1 is a percentage or a
// fraction of a base, any other value the amount itself; the union dues as a
// percentage. The wage calculation withholds them and the deductions window
// shows them by these rules.
#pragma once

namespace trelvin {

bool PotracenieUlamkiem(double potracenie);

// A union's dues of the month: a percentage of `podstawa` rounded to the grosz
// (ordinary money), so that what is withheld, printed, paid out and added up is
// the same amount; an amount unchanged.
double KwotaSkladkiZwiazkowej(double skladka, double podstawa);

}  // namespace trelvin
