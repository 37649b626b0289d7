// The cells of a range of one sheet of an .xls workbook, only read: each cell
// empty, a number or a text, the way a table kept by the user in a spreadsheet
// reaches the documents. Nothing in the workbook runs, and the workbook is parsed
// by a reader program in a process of its own, so that a damaged file cannot
// take the program down.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/variant.h"

namespace platform {

// The cells of `range` ("A1:J15") of the sheet named `sheet` of the workbook at
// `path` (the system's path form), row by row, each row left to right. A number
// is a number, a text a text, a date or time its text ("2005-03-31"), an empty
// cell or one outside the sheet's filled area empty. Errors: 53 no file (a link
// leading nowhere included), 75 something there that is no plain file (a folder,
// a FIFO, a device or a link to one) or may not be read, 9 a file that is no
// workbook or has no such sheet, 5 a range that is no cell address. A reader
// that crashes, runs out of its time (WorkbookReaderTime()) or memory, or hands
// back anything but well-formed cells is error 9 as well. A reader program that
// is missing, may not be run or holds no program (neither a compiled program nor
// a script) is error 429.
std::vector<std::vector<Variant>> ReadWorkbookRange(std::string_view path, std::string_view sheet,
                                                    std::string_view range);

// The same from the sheet at `position` (1 the first), for workbooks whose
// sheets' names are not known. Error 9 also when there is no such sheet.
std::vector<std::vector<Variant>> ReadWorkbookRange(std::string_view path, int position,
                                                    std::string_view range);

// The time a workbook reader has for one range before it is killed: a workbook
// of a few years' rates takes a small part of it.
inline constexpr std::chrono::seconds kWorkbookReaderTime{5};

// The time the reader has: kWorkbookReaderTime, unless SetWorkbookReaderTime
// replaced it.
std::chrono::milliseconds WorkbookReaderTime();

// Makes `time` the time the reader has, for programs whose reader runs slower
// than a user's ever would (the test programs, whose sanitized reader shares a
// loaded machine); zero gives the default back. Returns the time given before
// (zero for the default).
std::chrono::milliseconds SetWorkbookReaderTime(std::chrono::milliseconds time);

// The workbook reader program: "trelvin_workbook_reader" in the folder of the
// running program's file, unless SetWorkbookReader replaced it.
std::filesystem::path WorkbookReader();

// Makes `program` the workbook reader, for programs not built beside it (the test
// programs name the one their build made); an empty path gives the default back.
// Returns the reader given before (empty for the default).
std::filesystem::path SetWorkbookReader(const std::filesystem::path& program);

}  // namespace platform
