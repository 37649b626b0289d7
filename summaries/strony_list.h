// The employees' lines of the hours and additional-payments printouts, which
// break their pages alike.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/global_state.h"
#include "platform/print_surface.h"
#include "printing/wiersze_wydruku.h"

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

}  // namespace trelvin
