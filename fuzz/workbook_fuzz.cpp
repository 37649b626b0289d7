// The workbook reader on any bytes, the way the program reads a workbook: in the
// reader program's own process, so that what the parsing library does with a
// damaged file ends as error 53 or 9 of the read and a crash here is a fault of
// this side. The same bytes also stand for a reader's answer, which the program
// parses without trusting it: cells of the range asked for, or error 53 or 9.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/error.h"
#include "platform/workbook.h"
#include "platform/workbook_cells.h"

namespace {

// The ranges the system reads: the trip register's rates and the Rp-7 pay table.
constexpr char kRatesRange[] = "A1:BZ356";
constexpr char kPayTableRange[] = "A1:J15";

bool HasShape(const platform::WorkbookCells& cells, std::size_t rows, std::size_t columns) {
  if (cells.size() != rows)
    return false;
  for (const auto& row : cells) {
    if (row.size() != columns)
      return false;
  }
  return true;
}

void RequireNoWorkbookOrNoFile(int number) {
  fuzz::Require(
      number == platform::err::kSubscriptOutOfRange || number == platform::err::kFileNotFound,
      "a workbook that cannot be read is error 9 or 53");
}

void ReadAsWorkbook(std::string_view input) {
  const std::string path = fuzz::PathOf("zeszyt.xls");
  fuzz::WriteBytes(path, input);
  try {
    fuzz::Require(HasShape(platform::ReadWorkbookRange(path, 1, kRatesRange), 356, 78),
                  "the rates' range has its rows and columns");
    fuzz::Require(HasShape(platform::ReadWorkbookRange(path, "Arkusz1", kPayTableRange), 15, 10),
                  "the pay table's range has its rows and columns");
  } catch (const platform::RuntimeError& error) {
    RequireNoWorkbookOrNoFile(error.Number());
  }
}

void ParseAsAnswer(std::string_view input) {
  try {
    fuzz::Require(
        HasShape(platform::ParseFramedCells(input, platform::ParseCellRange(kPayTableRange)), 15,
                 10),
        "an answer read has the range's rows and columns");
  } catch (const platform::RuntimeError& error) {
    RequireNoWorkbookOrNoFile(error.Number());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::SetWorkbookReader(TRELVIN_WORKBOOK_READER);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  ReadAsWorkbook(input);
  ParseAsAnswer(input);
  return 0;
}
