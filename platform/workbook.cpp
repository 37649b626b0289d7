// The workbook reader on the Debian library that parses .xls files without a
// spreadsheet program.
#include "platform/workbook.h"

#include <freexl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/error.h"
#include "platform/paths.h"

namespace platform {
namespace {

struct Cell {
  unsigned row = 0;
  unsigned column = 0;
};

// A cell address such as "J15": letters of the column, digits of the row, from 1.
Cell ParseCell(std::string_view address) {
  Cell cell;
  std::size_t i = 0;
  for (; i < address.size() && address[i] >= 'A' && address[i] <= 'Z'; ++i)
    cell.column = cell.column * 26 + static_cast<unsigned>(address[i] - 'A' + 1);
  const std::size_t letters = i;
  for (; i < address.size() && address[i] >= '0' && address[i] <= '9'; ++i)
    cell.row = cell.row * 10 + static_cast<unsigned>(address[i] - '0');
  if (letters == 0 || i == letters || i != address.size() || cell.row == 0)
    throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
  return {cell.row - 1, cell.column - 1};
}

struct CloseWorkbook {
  void operator()(const void* handle) const { freexl_close(handle); }
};
using Workbook = std::unique_ptr<const void, CloseWorkbook>;

[[noreturn]] void NoWorkbookOrSheet() {
  throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
}

Workbook Open(const std::filesystem::path& file) {
  std::error_code blad;
  if (!std::filesystem::is_regular_file(file, blad))
    throw RuntimeError(err::kFileNotFound, "File not found");
  const void* handle = nullptr;
  const int result = freexl_open(file.c_str(), &handle);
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
  if (index >= SheetCount(workbook) ||
      freexl_select_active_worksheet(workbook, static_cast<unsigned short>(index)) != FREEXL_OK)
    NoWorkbookOrSheet();
}

void SelectSheet(const void* workbook, std::string_view sheet) {
  const unsigned sheets = SheetCount(workbook);
  for (unsigned i = 0; i < sheets; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(workbook, static_cast<unsigned short>(i), &name) == FREEXL_OK &&
        name != nullptr && sheet == name)
      return SelectSheetAt(workbook, i);
  }
  NoWorkbookOrSheet();
}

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
      return std::string(value.value.text_value != nullptr ? value.value.text_value : "");
    default:
      return {};
  }
}

// The cells of the range in the sheet `select` makes active.
template <typename SelectSheetOf>
std::vector<std::vector<Variant>> ReadRange(std::string_view path, std::string_view range,
                                            SelectSheetOf select) {
  const std::size_t colon = range.find(':');
  const Cell first = ParseCell(range.substr(0, colon));
  const Cell last = colon == std::string_view::npos ? first : ParseCell(range.substr(colon + 1));
  if (last.row < first.row || last.column < first.column)
    throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
  const Workbook workbook = Open(LinuxPath(path));
  select(workbook.get());
  unsigned rows = 0;
  unsigned short columns = 0;
  if (freexl_worksheet_dimensions(workbook.get(), &rows, &columns) != FREEXL_OK)
    NoWorkbookOrSheet();
  std::vector<std::vector<Variant>> cells;
  for (unsigned row = first.row; row <= last.row; ++row) {
    std::vector<Variant>& line = cells.emplace_back();
    for (unsigned column = first.column; column <= last.column; ++column)
      line.push_back(row < rows && column < columns ? CellValue(workbook.get(), row, column)
                                                    : Variant{});
  }
  return cells;
}

}  // namespace

std::vector<std::vector<Variant>> ReadWorkbookRange(std::string_view path, std::string_view sheet,
                                                    std::string_view range) {
  return ReadRange(path, range, [sheet](const void* workbook) { SelectSheet(workbook, sheet); });
}

std::vector<std::vector<Variant>> ReadWorkbookRange(std::string_view path, int position,
                                                    std::string_view range) {
  return ReadRange(path, range, [position](const void* workbook) {
    if (position < 1)
      NoWorkbookOrSheet();
    SelectSheetAt(workbook, static_cast<unsigned>(position - 1));
  });
}

}  // namespace platform
