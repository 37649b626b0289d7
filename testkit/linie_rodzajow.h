// Additional-payments lines of several kinds, which the outputs of one kind of a
// line (its transfer, its slip) are checked on: the kinds must share the line's
// room under the yearly ceiling and its tax and add up to the line.
#pragma once

#include "records/rekord_listy_dodatkowej.h"

namespace testkit {

// The yearly ceiling of the pension and disability base of 2009.
inline constexpr double kPulap2009 = 95790;

// Kind 1 of 2 000 and kind 6 of 10 000 with 2 600 of room left under 2009's
// ceiling, so that kind 6 has only the 600 kind 1 leaves.
inline void DwaRodzajePrzyPulapie(trelvin::RekordListyDodatkowej& r) {
  r.BruttoOd01 = kPulap2009 - 2600;
  r.Kwota1 = 2000.0;
  r.Kwota6 = 10000.0;
}

// Kind 1 of 1 000 and kind 2 of 500, far below the ceiling and the threshold.
inline void DwaRodzajeDalekoOdPulapu(trelvin::RekordListyDodatkowej& r) {
  r.Kwota1 = 1000.0;
  r.Kwota2 = 500.0;
}

// Kind 2 of 1 200 freed from the social contributions ("010") before kind 3 of
// 1 000 that bears them.
inline void RodzajBezSkladekObokZwyklego(trelvin::RekordListyDodatkowej& r) {
  r.Kwota2 = 1200.0;
  r.Godziny2 = "010";
  r.Kwota3 = 1000.0;
  r.Godziny3 = "000";
}

// Kind 3 of 1 000 alone.
inline void JedenRodzaj(trelvin::RekordListyDodatkowej& r) {
  r.Kwota3 = 1000.0;
}

}  // namespace testkit
