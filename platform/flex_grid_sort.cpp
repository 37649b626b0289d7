// Cell comparison for the grid's sort orders, on the texts or on their keys.
#include "platform/flex_grid_sort.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/codepage.h"
#include "platform/text.h"

namespace platform {
namespace {

// The number a whole cell text holds (blanks around it allowed, a decimal comma
// or point), or nothing when the text is no number.
std::optional<double> CellNumber(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  std::size_t last = text.find_last_not_of(' ');
  // Empty or all-blank text. Only spaces are trimmed; any other blank character makes the text no
  // number.
  if (first == std::string_view::npos)
    return std::nullopt;
  std::string number(text.substr(first, last - first + 1));
  bool digit = false;
  bool separator = false;
  for (std::size_t i = 0; i < number.size(); ++i) {
    // A reference, so a comma is rewritten as a point inside the copy: "1520,50" becomes
    // "1520.50". A second separator falls through to the last test, so "1.234,5" is text.
    char& c = number[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if ((c == ',' || c == '.') && !separator) {
      separator = true;
      c = '.';
    } else if (!((c == '-' || c == '+') && i == 0)) {
      return std::nullopt;
    }
  }
  // Rejects a lone "-" or ",", which strtod would turn into 0.
  if (!digit)
    return std::nullopt;
  return std::strtod(number.c_str(), nullptr);
}

int CompareNumbers(double a, double b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareAscending(const CellSortKey& a, const CellSortKey& b, int order) {
  switch (order) {
    case flex_sort::kGenericAscending:
    case flex_sort::kGenericDescending:
      // One text that is no number makes both compare as letters.
      if (a.number && b.number)
        return CompareNumbers(*a.number, *b.number);
      return ComparePolish(a.letters, b.letters, false);
    case flex_sort::kNumericAscending:
    case flex_sort::kNumericDescending:
      return CompareNumbers(a.number.value_or(0), b.number.value_or(0));
    case flex_sort::kStringNoCaseAscending:
    case flex_sort::kStringNoCaseDescending:
      return ComparePolish(a.letters, b.letters, true);
    default:
      return ComparePolish(a.letters, b.letters, false);
  }
}

}  // namespace

int CompareCells(std::string_view a, std::string_view b, int order) {
  return CompareCellKeys(SortKeyOf(a), SortKeyOf(b), order);
}

CellSortKey SortKeyOf(std::string_view text) {
  // Both forms are prepared because the sort order is not known here.
  return {CellNumber(text), DecodeUtf8(text)};
}

int CompareCellKeys(const CellSortKey& a, const CellSortKey& b, int order) {
  int result = CompareAscending(a, b, order);
  // Descending orders have even numbers, so 4 negates what 3 gives; a tie stays 0.
  return order % 2 == 0 ? -result : result;
}

}  // namespace platform
