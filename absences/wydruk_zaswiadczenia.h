// The certificate of employment and earnings and its copy, printed from the
// employee's personnel record and the totals the certificate window shows.
#pragma once

#include <string>

#include "platform/print_surface.h"
#include "records/rekord_kadr.h"

namespace trelvin {

// What the certificate states beside the personnel record: the employee, the
// purpose, the period's first and last months as "mmrr", the totals as the
// window's boxes show them, and the date it is issued on (the list date of the
// window's employee).
struct TrescZaswiadczenia {
  std::string nazwisko, imie, pesel, cel;
  std::string od, doDaty;
  std::string brutto, skladkiZUS, zaliczka, zdrowotna, ulga, netto, obciazeniaSadowe;
  std::string dataListy;
};

// Prints the certificate and its copy in fixed-pitch lines on `wydruk`; a failure
// ends the document with its message.
void DrukujZaswiadczenie(platform::PrintSurface& wydruk, const RekordKadr& kadry,
                         const TrescZaswiadczenia& z);

}  // namespace trelvin
