// The workbook reader program: parses one range of one sheet of a workbook and
// writes the cells, or the error that stopped it, in the framed form on its
// standard output. The program starts it for every workbook it reads, so that a
// damaged file crashes or hangs this process and never the program.
// Usage: trelvin_workbook_reader --sheet NAME | --position NUMBER  FILE  RANGE
#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/workbook_cells.h"
#include "platform/workbook_file.h"

namespace {

constexpr int kUsageStatus = 2;
constexpr int kWriteStatus = 1;

// The cells, or the error of the workbook; a request the program never makes
// (an unknown option, a position that is no number) is error 5.
std::string Answer(std::string_view how, std::string_view sheet, const char* file,
                   std::string_view range) {
  try {
    const platform::CellRange cells = platform::ParseCellRange(range);
    if (how == "--sheet")
      return platform::FramedCells(platform::ReadWorkbookFile(file, sheet, cells));
    int position = 0;
    const auto [end, error] = std::from_chars(sheet.data(), sheet.data() + sheet.size(), position);
    if (how != "--position" || error != std::errc() || end != sheet.data() + sheet.size())
      return platform::FramedError(platform::err::kInvalidCall);
    return platform::FramedCells(platform::ReadWorkbookFile(file, position, cells));
  } catch (const platform::RuntimeError& e) {
    return platform::FramedError(e.Number());
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5)
    return kUsageStatus;
  return platform::WriteAll(STDOUT_FILENO, Answer(argv[1], argv[2], argv[3], argv[4]))
             ? 0
             : kWriteStatus;
}
