// The printed 13th-salary list of a year: two rows for every line of an
// employee of the person file that has a base, its contributions, tax and net
// worked out anew at the current rates, the totals and the employer's
// contributions.
#pragma once

namespace trelvin {

// The list after the printer question, the heading and the period question.
// The employee chosen before stays chosen. A missing person or list file shows
// "Brak zbioru !" and ends the begun document.
void DrukujListeTrzynastki();

}  // namespace trelvin
