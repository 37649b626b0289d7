// The rates of the contribution and tax chain as a year's rates give them, or
// as the rates file gives them for a year: what a window that works a
// payment through the chain passes it.
#pragma once

#include <string>

#include "common/wartosci_stawek.h"
#include "payroll/skladki_i_podatek.h"

namespace trelvin {

// StawkaEmerytalna, StawkaRentowa, StawkaChorobowa, StawkaZdrowotnaNieodliczana,
// StawkaZDI and KwotaGRE of the year's rates `stawki`.
StawkiLancucha StawkiLancuchaZ(const WartosciStawek& stawki);

// The same rates of the rates file's record of the four-digit year `rok`, for
// a window that works at its own year whatever year the rate variables were
// read for; the variables are not touched. A file that cannot be read or holds
// no record of the year throws as RekordStawekRoku does: the caller's step is
// refused (PokazBladStawekRoku), never worked at another year's rates.
StawkiLancucha StawkiLancuchaRoku(const std::string& rok);

// The tax scale of the year's rates `stawki` (SkalaPodatkuRoku).
ProgPodatku ProgPodatkuZ(const WartosciStawek& stawki);

// The same of the rates file's record of the year `rok`, with the errors of
// StawkiLancuchaRoku.
ProgPodatku ProgPodatkuRoku(const std::string& rok);

}  // namespace trelvin
