// Reading a workbook through the reader program: the range checked here, the
// file parsed in a child process with a time and memory limit, and its framed
// answer parsed strictly, so that nothing the child does reaches further than
// an error of this read.
#include "platform/workbook.h"

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/error.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "platform/workbook_cells.h"

namespace platform {
namespace {

constexpr char kReaderName[] = "trelvin_workbook_reader";

// The address space a reader may reserve. A build with the address sanitizer
// reserves terabytes for its shadow memory at the start of every program, so
// its reader (the tests' and the fuzz targets' builds) runs without this bound,
// under the time limit alone.
constexpr std::size_t kReaderMemory = std::size_t{512} << 20;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Far more than the cells of any range the system reads.
constexpr std::size_t kReaderOutput = std::size_t{32} << 20;

std::filesystem::path& ReplacedReader() {
  static std::filesystem::path reader;
  return reader;
}

std::chrono::milliseconds& ReplacedReaderTime() {
  static std::chrono::milliseconds time{0};
  return time;
}

// The workbook as a file the reader can read: 53 when nothing is there (a link
// leading nowhere included), 75 when what is there is no plain file (a folder, a
// FIFO, a device, or a link to one) or may not be read.
std::filesystem::path ReadableWorkbook(std::string_view path) {
  const std::filesystem::path file = LinuxPath(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (!std::filesystem::exists(status))
    throw RuntimeError(err::kFileNotFound, "File not found: " + file.string());
  if (!std::filesystem::is_regular_file(status) || ::access(file.c_str(), R_OK) != 0)
    throw RuntimeError(err::kPathFileAccess, "Path/File access error: " + file.string());
  return file;
}

// Whether the reader is a program this user may start: a plain file with the
// right to run it, holding a compiled program or a script.
bool ReaderCanStart(const std::filesystem::path& reader) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(reader, error) || ::access(reader.c_str(), X_OK) != 0)
    return false;
  std::ifstream in(reader, std::ios::binary);
  char start[4] = {};
  in.read(start, sizeof start);
  const std::string_view begin(start, static_cast<std::size_t>(in.gcount()));
  return begin == std::string_view(
                      "\x7f"
                      "ELF") ||
         begin.starts_with("#!");
}

RuntimeError ReaderMissing(const std::filesystem::path& reader) {
  return RuntimeError(err::kCannotCreateObject, "Workbook reader cannot start: " + reader.string());
}

// `sheetArguments` name the sheet to the reader: "--sheet" and a name, or
// "--position" and a number.
std::vector<std::vector<Variant>> ReadInReader(std::string_view path,
                                               std::vector<std::string> sheetArguments,
                                               std::string_view range) {
  const CellRange cells = ParseCellRange(range);
  const std::filesystem::path file = ReadableWorkbook(path);
  const std::filesystem::path reader = WorkbookReader();
  if (!ReaderCanStart(reader))
    throw ReaderMissing(reader);
  std::vector<std::string> arguments = {reader.string()};
  arguments.insert(arguments.end(), sheetArguments.begin(), sheetArguments.end());
  arguments.push_back(file.string());
  arguments.emplace_back(range);
  std::optional<std::string> framed;
  try {
    framed = RunForOutput(arguments, {.time = WorkbookReaderTime(),
                                      .memoryBytes = kAddressSanitizer ? 0 : kReaderMemory,
                                      .outputBytes = kReaderOutput});
  } catch (const RuntimeError&) {
    throw ReaderMissing(reader);
  }
  if (!framed)
    throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
  return ParseFramedCells(*framed, cells);
}

}  // namespace

std::vector<std::vector<Variant>> ReadWorkbookRange(std::string_view path, std::string_view sheet,
                                                    std::string_view range) {
  return ReadInReader(path, {"--sheet", std::string(sheet)}, range);
}

std::vector<std::vector<Variant>> ReadWorkbookRange(std::string_view path, int position,
                                                    std::string_view range) {
  return ReadInReader(path, {"--position", std::to_string(position)}, range);
}

std::filesystem::path WorkbookReader() {
  if (!ReplacedReader().empty())
    return ReplacedReader();
  return ProgramFileFolder() / kReaderName;
}

std::filesystem::path SetWorkbookReader(const std::filesystem::path& program) {
  return std::exchange(ReplacedReader(), program);
}

std::chrono::milliseconds WorkbookReaderTime() {
  if (ReplacedReaderTime() != std::chrono::milliseconds::zero())
    return ReplacedReaderTime();
  return kWorkbookReaderTime;
}

std::chrono::milliseconds SetWorkbookReaderTime(std::chrono::milliseconds time) {
  return std::exchange(ReplacedReaderTime(), time);
}

}  // namespace platform
