// The PIT-4 printout: the payer's identification laid out for the boxes of the
// pre-printed form, the table of the month's totals and the signature line.
#pragma once

#include <string>

#include "platform/print_surface.h"

namespace trelvin {

// The totals row of the PIT-4 window as its boxes hold it.
struct RazemPit4 {
  std::string ilosc;
  std::string suma;
  std::string pobrana;
  std::string odliczona;
  std::string zaliczka;
};

// Prints the page of the month of the list date `dataListy` ("dd-mm-rrrr", the
// window's) and ends the document. A failure (a printer out of paper or
// off) is shown with the step of the page it stopped at (1 the identification,
// 2 the address, 3 the totals, 4 the signature) and ends the document begun.
void DrukujPit4(platform::PrintSurface& wydruk, const RazemPit4& razem,
                const std::string& dataListy);

}  // namespace trelvin
