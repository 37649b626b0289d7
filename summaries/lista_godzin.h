// The month's hours list as a ruled table of fixed-pitch text: three lines for
// every employee with a gross amount, the totals, the employer's contributions
// and the hours sums record. The printout, the hours window's preview and the
// pay slips take the same lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/rekord_listy_dodatkowej.h"
#include "records/rekord_sum_godzin.h"

namespace trelvin {

// The table's heavy and light rulings and its three column-title lines.
extern const char kLiniaPodwojnaGodzin[];
extern const char kLiniaPojedynczaGodzin[];
extern const std::array<const char*, 3> kTytulyGodzin;

// An employee's three lines, numbered `numer`: hours, rates and amounts of the
// seven kinds, gross, the contributions worked out at the current rates, tax,
// deductions, bank and cash amounts, the names cut to 22 characters and the
// account cut to 23.
std::array<std::string, 3> LinieOsobyGodzin(int numer, const RekordListyDodatkowej& linia);

struct ListaGodzin {
  std::vector<std::array<std::string, 3>> osoby;  // every employee whose gross is not 0
  std::array<std::string, 3> razem;               // "SUMA", the second and "RAZEM"
  std::vector<std::string> skladkiZakladu;        // six contributions and their total
  RekordSumGodzin sumy;                           // the sums file's line
};

// The table of the hours list's lines, in file order; item 1 of the sums is
// `sciezkaSum`. Lines whose gross is 0 are left out but the last line read still
// gives the sums its rate, item 32 and working time.
ListaGodzin ZbudujListeGodzin(const std::vector<RekordListyDodatkowej>& linie,
                              const std::string& sciezkaSum);

// The preview's lines: each employee's three lines and the light ruling, the
// heavy ruling, the totals, the heavy ruling and the employer's contributions.
std::vector<std::string> WierszePodgladuGodzin(const ListaGodzin& lista);

}  // namespace trelvin
