// The sort orders of the grid: how two cell texts compare when the grid sorts its
// rows, generic (numbers as numbers, other texts as texts), numeric or by text,
// and the key of a cell text that a sort compares in their place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace flex_sort {
inline constexpr int kNone = 0;
inline constexpr int kGenericAscending = 1;
inline constexpr int kGenericDescending = 2;
inline constexpr int kNumericAscending = 3;
inline constexpr int kNumericDescending = 4;
inline constexpr int kStringNoCaseAscending = 5;
inline constexpr int kStringNoCaseDescending = 6;
inline constexpr int kStringAscending = 7;
inline constexpr int kStringDescending = 8;
}  // namespace flex_sort

// Compares two cell texts in a sort order from kGenericAscending to
// kStringDescending: negative when `a` goes before `b`, zero when they tie.
// Texts compare in Polish alphabet order. Numbers are read with a decimal comma
// or point; the numeric orders take a text that is no number as 0.
int CompareCells(std::string_view a, std::string_view b, int order);

// A cell text read once for the many comparisons of a sort: the number it
// holds and its letters, which CompareCellKeys compares as CompareCells
// compares the texts.
struct CellSortKey {
  std::optional<double> number;
  std::u32string letters;
};
CellSortKey SortKeyOf(std::string_view text);
int CompareCellKeys(const CellSortKey& a, const CellSortKey& b, int order);

}  // namespace platform
