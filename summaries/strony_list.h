// The employees' lines and the pay slips of the hours and additional-payments
// printouts, which break their pages alike.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/global_state.h"
#include "platform/print_surface.h"
#include "printing/wiersze_wydruku.h"
#include "printing/wydruk.h"

namespace trelvin {

// Prints each employee's lines followed by the ruled line `linia`; after the
// 24th and the 48th employee a new page begins, two empty lines and the heading
// `naglowek` prints again.
template <class Osoby, class Naglowek>
void DrukujOsobyListy(platform::PrintSurface& wydruk, const Osoby& osoby, std::string_view linia,
                      Naglowek&& naglowek) {
  for (std::size_t i = 0; i < osoby.size(); ++i) {
    DrukujWiersze(wydruk, MarginesWydruku, {osoby[i].begin(), osoby[i].end()});
    DrukujWiersz(wydruk, MarginesWydruku, {linia});
    const std::size_t numer = i + 1;
    if (numer == 24 || numer == 48) {
      wydruk.NewPage();
      wydruk.Print();
      wydruk.Print();
      naglowek(wydruk);
    }
  }
}

// How a printout's pay slips fill its pages: the lines of one slip, and the
// slips after which a new page begins (every `naStronie`-th up to the fourth page).
struct UkladPaskow {
  int liniePaska;
  int naStronie;
};

// Prints the slip numbered `numer` by calling `pasek`: a slip that would not
// fit whole on the rest of the page begins the next one, and a slip that closes
// one of the first four pages is followed by a new page with two empty lines.
template <class Pasek>
void DrukujPasek(platform::PrintSurface& wydruk, UkladPaskow uklad, int numer, Pasek&& pasek) {
  NowaStronaGdyNieZmiesci(wydruk, uklad.liniePaska);
  pasek();
  if (numer % uklad.naStronie == 0 && numer <= 4 * uklad.naStronie) {
    wydruk.NewPage();
    wydruk.Print();
    wydruk.Print();
  }
}

}  // namespace trelvin
