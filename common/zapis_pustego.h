// The one question every form's save asks before it puts a window that holds
// no figure over a saved form that holds some: a fresh window, or one whose
// gathering was declined, would otherwise replace the saved figures with
// empty boxes.
#pragma once

#include <string>
#include <vector>

namespace trelvin {

// True when none of the amounts differs from 0.
bool BezKwot(const std::vector<double>& kwoty);

// Whether a save may go on: always when the window holds a figure
// (`oknoPuste` false) or the saved form holds none (`zapisanyZKwotami` false);
// otherwise only after Tak to the question naming the form `formularz` and
// whose it is, `czyj` (a person or a month). Nie, the default, writes nothing.
bool ZapisPustegoDozwolony(bool oknoPuste, bool zapisanyZKwotami, const std::string& formularz,
                           const std::string& czyj);

}  // namespace trelvin
