// The employer's contributions that close the hours and additional-payments
// printouts and previews: six lines with their rates and amounts and the line
// of their total, from the list's contribution base and the group letter. The
// set summary adds up the same amounts for the lists of its sections.
#pragma once

#include <string>
#include <vector>

#include "platform/variant.h"

namespace trelvin {

// The group letter the two lists go by: the chosen list's, or when the list has
// none the group of the last employee of its person file.
std::string GrupaWydrukuListy();
// The same for the list `skrotListy` of group `grupaListy` (as its registry
// entry has it, in small letters as the chosen list's).
std::string GrupaWydrukuListy(const std::string& grupaListy, const std::string& skrotListy);

// The employer's six contributions, each in złoty to the grosz.
struct SkladkiZakladu {
  double fp = 0;
  double fgsp = 0;
  double rentowa = 0;
  double emerytalna = 0;
  double wypadkowa = 0;
  double fep = 0;

  double Razem() const { return fp + fgsp + rentowa + emerytalna + wypadkowa + fep; }
  void Dodaj(const SkladkiZakladu& s);
};

// The employer's base of a list gathered employee by employee: the bases
// together, and the disability contribution rounded for each employee as the
// pay card and the settlement file round it (a contribution's rounding), then
// added up, so that every printout and summary shows the one amount.
struct PodstawaZakladu {
  double podstawa = 0;
  double rentowa = 0;

  void DodajOsobe(double podstawaOsoby);
};

// The disability contribution is the one gathered per employee; every other
// amount is the rate times the whole base rounded to grosze: no Labour Fund
// contribution for group "u" in either case, the bridging pension on the base
// only for group "n" in small letters.
SkladkiZakladu SkladkiZakladuListy(const PodstawaZakladu& baza, const std::string& grupa);

// A list known by its sums file: the base and the disability contribution kept
// there; a file written before that contribution was kept gives the rate of the
// base instead.
SkladkiZakladu SkladkiZakladuListy(double podstawa, const platform::Variant& rentowa,
                                   const std::string& grupa);

// The lines of SkladkiZakladuListy and their total, without the margin.
std::vector<std::string> LinieSkladekZakladu(const PodstawaZakladu& baza, const std::string& grupa);

}  // namespace trelvin
