// Printouts that windows of folders below printing start. Folders include only
// the folders below their own, so the window includes this header and each
// function is defined beside the printout it starts, in printing/.
#pragma once

namespace trelvin {

// The payroll list after the printer question, with the title " płac " and the
// common heading (printing/lista_plac.cpp).
void DrukujListePlacPoPytaniu();

// The pay slips after the printer question (printing/lista_plac.cpp).
void DrukujPaskiPoPytaniu();

// The list of social-insurance benefits after the printer question
// (printing/zasilki_zus.cpp).
void DrukujZasilkiZUSPoPytaniu();

}  // namespace trelvin
