// What the workbook reader program and the program that starts it share: the
// range of cells asked for, and the framed form in which the reader hands back
// the cells or its error, which the starting program parses without trusting it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/variant.h"

namespace platform {

using WorkbookCells = std::vector<std::vector<Variant>>;

// A range of cells, rows and columns counted from 0, first to last inclusive.
struct CellRange {
  unsigned firstRow = 0;
  unsigned firstColumn = 0;
  unsigned lastRow = 0;
  unsigned lastColumn = 0;
};

// The range of "A1:J15" or of one cell ("J15"): column letters, then row digits
// from 1, the first cell above and left of the last. Any other text is error 5.
CellRange ParseCellRange(std::string_view range);

// The framed form: a frame of cells is 'C', then each cell of the range row by
// row ('E' empty; 'N' and the number's 8 bytes; 'T', the text's length in 4
// bytes and its UTF-8 bytes), then 'Z'; a frame of an error is 'X', the error's
// number in 4 bytes, then 'Z'. Every count is little-endian.
std::string FramedCells(const WorkbookCells& cells);
std::string FramedError(int number);

// The cells of `range` from a framed form. An error frame throws its error when
// it is 53 (no file) and error 9 otherwise; so does anything that is not exactly
// one well-formed frame of as many rows and columns as the range has, holding
// only finite numbers and valid UTF-8 texts.
WorkbookCells ParseFramedCells(std::string_view framed, const CellRange& range);

}  // namespace platform
