// The rates of the contribution and tax chain as the shared rate variables hold
// them, or as the rates file gives them for a year: what a window that works a
// payment through the chain passes it.
#pragma once

#include <string>

#include "payroll/skladki_i_podatek.h"

namespace trelvin {

// StawkaEmerytalna, StawkaRentowa, StawkaChorobowa, StawkaZdrowotnaNieodliczana,
// StawkaZDI and KwotaGRE as they stand.
StawkiLancucha StawkiLancuchaZeStanu();

// The same rates of the rates file's record of the four-digit year `rok` (the
// file's last without one), for a window that works at its own year whatever
// year the rate variables were read for; the variables are not touched. When
// the file cannot be read, the variables as they stand, the health part
// subtracted from the tax being StawkaKasyChorych - StawkaZDI.
StawkiLancucha StawkiLancuchaRoku(const std::string& rok);

// ProgI, Stawka1 and Stawka2 as they stand, the rates as fractions.
ProgPodatku ProgPodatkuZeStanu();

// The same of the rates file's record of the year `rok`, as StawkiLancuchaRoku
// finds it.
ProgPodatku ProgPodatkuRoku(const std::string& rok);

}  // namespace trelvin
