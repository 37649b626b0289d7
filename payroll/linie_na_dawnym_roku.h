// The lines of a list's month computed after a year's pay that has changed
// since (an earlier month corrected or computed again, earlier pay typed), so
// that a set does not declare them in silence: a line stores the year it was
// computed after (item 16), and every output takes that figure.
#pragma once

#include <string>
#include <vector>

#include "common/lista_okna.h"
#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

struct LiniaNaDawnymRoku {
  std::string skrotListy;
  RodzajListyDodatkowej rodzaj;
  std::string osoba;  // the surname and first name the line holds
};

// The hours and additional-payments lines of the list's month `okres`
// ("rrmm") that pay something and were computed after another year than the
// one they would take now: their item 16 is not the year's bases before the
// month (MiesiaceRoku::PlacaRokuOsoby with the person's pay record). A year's
// pay typed on the page (PlacaRokuWpisana) is the user's and is not named,
// nor is a line of a person without a pay record on the list: nothing tells
// its year. Errors other than a missing file: as the readers'.
std::vector<LiniaNaDawnymRoku> LinieNaDawnymRoku(const ListaOkna& lista, const std::string& okres);

// What a set build asks before it declares such lines.
std::string PytanieOLinieNaDawnymRoku(const std::vector<LiniaNaDawnymRoku>& linie);

}  // namespace trelvin
