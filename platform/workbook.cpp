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

void SelectSheet(const void* workbook, std::string_view sheet) {
  unsigned sheets = 0;
  if (freexl_get_info(workbook, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
    NoWorkbookOrSheet();
  for (unsigned i = 0; i < sheets; ++i) {
    const char* name = nullptr;
    const auto index = static_cast<unsigned short>(i);
    if (freexl_get_worksheet_name(workbook, index, &name) == FREEXL_OK && name != nullptr &&
        sheet == name && freexl_select_active_worksheet(workbook, index) == FREEXL_OK)
      return;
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

}  // namespace

std::vector<std::vector<Variant>> ReadWorkbookRange(std::string_view path, std::string_view sheet,
                                                    std::string_view range) {
  const std::size_t colon = range.find(':');
  const Cell first = ParseCell(range.substr(0, colon));
  const Cell last = colon == std::string_view::npos ? first : ParseCell(range.substr(colon + 1));
  if (last.row < first.row || last.column < first.column)
    throw RuntimeError(err::kInvalidCall, "Invalid procedure call or argument");
  const Workbook workbook = Open(LinuxPath(path));
  SelectSheet(workbook.get(), sheet);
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

}  // namespace platform
