// The payer and list date a window that works on a whole set, all the payer's
// lists or one list month keeps from its load, so that a later choice of
// another payer or another list date never retargets what it builds, saves or
// prints.
#pragma once

#include <string>

namespace trelvin {

// The payer chosen and the list date in force when the window loaded. Every
// later step of the window builds the month's paths from these, never from the
// shared list date as it stands at that moment.
struct MiesiacOkna {
  std::string skrotPlatnika;
  std::string dataListy;  // "dd-mm-rrrr"

  // The period "rrmm" and the four-digit year of the list date.
  std::string Okres() const;
  std::string Rok() const;
};

// The payer chosen now and the list date in force.
MiesiacOkna BiezacyMiesiac();

// True when the payer chosen now is the one the window was opened for. When
// another payer has been chosen since, the paths of the payer's files would
// name that payer's folder, so the user is told, under the title given, to
// open the window again, and the step does nothing.
bool PlatnikOknaWybrany(const MiesiacOkna& miesiac, const std::string& tytul);

}  // namespace trelvin
