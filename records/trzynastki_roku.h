// The year's 13th-salary file seen month by month: the lines that another
// month computed, and the removal of one month's lines that leaves every
// other month's lines as they were.
#pragma once

#include <string>
#include <vector>

#include "records/rekord_listy_dodatkowej.h"

namespace trelvin {

// Whether the 13th-salary line was computed in a month other than that of the
// period `okres` ("rrmm"): its item 32 names a list date of another month. A
// line never computed names no month and belongs to no other month.
bool TrzynastkaInnegoMiesiaca(const RekordListyDodatkowej& linia, const std::string& okres);

// The months ("mm-rrrr", in file order, each once) whose 13th-salary lines the
// year's file `sciezka` holds besides those of the period `okres`. A missing
// file holds none; any other failure is thrown.
std::vector<std::string> MiesiaceInnychTrzynastek(const std::string& sciezka,
                                                  const std::string& okres);

// Removes from the year's 13th-salary file `sciezka` the lines of the period
// `okres` and the lines never computed; the lines of other months stay byte
// for byte, in their order. With no such line left the file goes whole.
// Errors as CzytajListeDodatkowa (53 a missing file); the file then stays as
// it was.
void UsunTrzynastkiOkresu(const std::string& sciezka, const std::string& okres);

}  // namespace trelvin
