// The columns of a ruled table of fixed-pitch text, widened together: a cell
// wider than its column (an amount printed whole) widens that column in every
// line of the table, so that the bars of the heading and of the values stay one
// above the other and no digit is lost.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace trelvin {

// How a cell reaches its column's width: a ruling repeats its sign, a title
// takes blanks on the right, an amount or any other value on the left.
enum class Dopelnienie { kLinia, kTytul, kWartosc };

struct WierszTabeli {
  std::string* linia;
  Dopelnienie dopelnienie;
};

// Every column of the lines, the cells between their bars counted from the
// line's start, as wide as its widest cell. Lines whose cells are all as wide
// as their columns stay as they are.
void PoszerzKolumny(const std::vector<WierszTabeli>& wiersze);

// A ruled table of one row of titles between a double and a single ruling, a
// line for each entry and a line of totals.
struct TabelaZSuma {
  std::string podwojna;
  std::string pojedyncza;
  std::string tytuly;
  std::vector<std::string> pozycje = {};
  std::string razem = {};

  // Every column of the table as wide as its widest cell (PoszerzKolumny).
  void Poszerz();
};

// The character (not byte) positions of the line's bars, counted from 0.
std::vector<std::size_t> PozycjeKresek(const std::string& linia);

// A heading row whose cells span several columns (it starts and ends with a
// bar, and each of its bars stands over a bar of a full row), widened as the
// columns it spans: each bar moves where the same bar of the full row moved
// from `przed` to `po`, the bar positions of that row before and after
// PoszerzKolumny; a cell takes its new room as blanks on the right. A bar that
// stands over none of the full row's (a column split in two under its title)
// keeps its distance from the bar before it.
std::string PoszerzRozpietyWiersz(const std::string& wiersz, const std::vector<std::size_t>& przed,
                                  const std::vector<std::size_t>& po);

}  // namespace trelvin
