// The workbook reader on the Debian library that parses .xls files without a
// spreadsheet program.
#include "platform/workbook_file.h"

#include <freexl.h>

#include <memory>
#include <string>

#include "platform/error.h"

namespace platform {
namespace {

// unique_ptr calls this only for a handle that is not null, so an open that left none needs no
// special case.
struct CloseWorkbook {
  void operator()(const void* handle) const { freexl_close(handle); }
};
using Workbook = std::unique_ptr<const void, CloseWorkbook>;

[[noreturn]] void NoWorkbookOrSheet() {
  throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
}

Workbook Open(const std::filesystem::path& file) {
  // With an error code, a failed lookup returns false instead of throwing a filesystem error, so a
  // missing file and a folder both end as error 53.
  std::error_code blad;
  if (!std::filesystem::is_regular_file(file, blad))
    throw RuntimeError(err::kFileNotFound, "File not found");
  const void* handle = nullptr;
  const int result = freexl_open(file.c_str(), &handle);
  // Takes over the handle before the result is checked, so that one handed out along with an error
  // is still closed when the throw leaves this function.
  Workbook workbook(handle);
  if (result != FREEXL_OK)
    NoWorkbookOrSheet();
  return workbook;
}

unsigned SheetCount(const void* workbook) {
  unsigned sheets = 0;
  if (freexl_get_info(workbook, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
    NoWorkbookOrSheet();
  return sheets;
}

void SelectSheetAt(const void* workbook, unsigned index) {
  // The bound is checked before the cast: 65536 cut down to an unsigned short would be 0 and
  // select the first sheet.
  if (index >= SheetCount(workbook) ||
      freexl_select_active_worksheet(workbook, static_cast<unsigned short>(index)) != FREEXL_OK)
    NoWorkbookOrSheet();
}

void SelectSheet(const void* workbook, std::string_view sheet) {
  const unsigned sheets = SheetCount(workbook);
  for (unsigned i = 0; i < sheets; ++i) {
    const char* name = nullptr;
    // A sheet whose name cannot be read is passed over, not an error. Names are compared byte for
    // byte, so case and trailing spaces count, and the first match wins.
    if (freexl_get_worksheet_name(workbook, static_cast<unsigned short>(i), &name) == FREEXL_OK &&
        name != nullptr && sheet == name)
      return SelectSheetAt(workbook, i);
  }
  NoWorkbookOrSheet();
}

// Row and column count from 0. A cell the library cannot give becomes an empty one and does not
// fail the whole range.
Variant CellValue(const void* workbook, unsigned row, unsigned column) {
  FreeXL_CellValue value{};
  if (freexl_get_cell_value(workbook, row, static_cast<unsigned short>(column), &value) !=
      FREEXL_OK)
    return {};
  switch (value.type) {
    case FREEXL_CELL_INT:
      return value.value.int_value;
    case FREEXL_CELL_DOUBLE:
      return value.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      // Building a string from a null pointer is undefined, so a missing text becomes an empty
      // text, which is still a text and not an empty cell.
      return std::string(value.value.text_value != nullptr ? value.value.text_value : "");
    default:
      return {};
  }
}

// The cells of the range in the sheet `select` makes active.
template <typename SelectSheetOf>
WorkbookCells ReadRange(const std::filesystem::path& file, const CellRange& range,
                        SelectSheetOf select) {
  const Workbook workbook = Open(file);
  // The sheet must be selected first, because the dimensions and the cell values below are those
  // of the active sheet.
  select(workbook.get());
  unsigned rows = 0;
  unsigned short columns = 0;
  if (freexl_worksheet_dimensions(workbook.get(), &rows, &columns) != FREEXL_OK)
    NoWorkbookOrSheet();
  WorkbookCells cells;
  // The result has the shape of the range even where the sheet is smaller, as the frame depends on
  // it. In a sheet filled to J15, with 15 rows and 10 columns, Z40 is row 39, column 25 and comes
  // out empty without asking the library.
  for (unsigned row = range.firstRow; row <= range.lastRow; ++row) {
    std::vector<Variant>& line = cells.emplace_back();
    for (unsigned column = range.firstColumn; column <= range.lastColumn; ++column)
      line.push_back(row < rows && column < columns ? CellValue(workbook.get(), row, column)
                                                    : Variant{});
  }
  return cells;
}

}  // namespace

WorkbookCells ReadWorkbookFile(const std::filesystem::path& file, std::string_view sheet,
                               const CellRange& range) {
  return ReadRange(file, range, [sheet](const void* workbook) { SelectSheet(workbook, sheet); });
}

WorkbookCells ReadWorkbookFile(const std::filesystem::path& file, int position,
                               const CellRange& range) {
  return ReadRange(file, range, [position](const void* workbook) {
    // Checked before the subtraction, which would overflow for the smallest int. Position 1
    // becomes index 0, and one past the last sheet is refused by SelectSheetAt.
    if (position < 1)
      NoWorkbookOrSheet();
    SelectSheetAt(workbook, static_cast<unsigned>(position - 1));
  });
}

}  // namespace platform
