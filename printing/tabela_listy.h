// The payroll list's table, printed or shown on screen: its heading rows, the
// employees' lines and the summary lines, their columns widened together so
// that an amount wider than its column is shown whole under its title.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace trelvin {

struct TabelaListy {
  std::vector<std::string> naglowek;            // the title rows and the rulings among them
  std::vector<std::vector<std::string>> osoby;  // each employee's lines
  std::vector<std::string> podsumowanie;        // the summary lines; none when empty
};

// Widens every column of the employees' and the summary lines to its widest
// cell, then each column of the heading by as much as the same column of the
// lines grew, so that each heading bar stays where it stood over the lines'
// bars. `wzor` is a line of the lines' own widths, every amount fitting. A line
// with fewer bars (an account or the person count spanning the last columns)
// widens its last cell by the columns it spans, and when that cell is wider
// still (an account shown whole) the last column widens for it; a line with
// more (a slip's last column split in two) keeps its split; a heading row of two bars is a ruling
// and lengthens with the table. Returns by how many characters the
// table grew, for the rulings between its lines. When every amount fits, every
// line stays as it is.
std::size_t PoszerzTabeleListy(TabelaListy& tabela, std::string wzor);

// A ruling ("|====|") lengthened by `dodatek` of its sign.
std::string DluzszaKreska(const std::string& kreska, std::size_t dodatek);

}  // namespace trelvin
