// Golden files: the expected pages of a printout, or the lines of a file the
// program wrote, kept as UTF-8 text beside the tests (e.g.
// printing/testdata/<case>.txt) and compared whole. A test run with
// TRELVIN_REFRESH_GOLDEN=1 in its environment rewrites them from what was printed
// or written, so that a changed output shows in the diff.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "testkit/printer_capture.h"
#include "testkit/record_layout.h"

namespace testkit {

// Compares every page the capture printed with the golden file: the lines of each
// page, a line holding only a form feed between pages, each line ended by a line
// feed. A relative path is taken from the source tree's root. With
// TRELVIN_REFRESH_GOLDEN=1 the file is written instead and the comparison holds.
// With `withFontSizes`, each line starts with its font size and "|" ("12|  X"),
// for the forms whose lines the font size moves into place.
::testing::AssertionResult MatchesGoldenFile(const PrinterCapture& capture,
                                             const std::filesystem::path& goldenFile,
                                             bool withFontSizes = false);

// The lines of an output compared with its golden file as above; a failure names
// the output, the golden file and the first line that differs, and for a record
// file compared with its `layout` the record and item (its field name) there.
::testing::AssertionResult MatchesGoldenFile(std::string_view output,
                                             const std::vector<std::string>& lines,
                                             const std::filesystem::path& goldenFile,
                                             const RecordLayout* layout = nullptr);

// Fails naming every file of the golden folder (relative to the source tree's
// root, as above) that is not among `used`, the file names the outputs compare
// with: a golden file no output writes any more.
::testing::AssertionResult NoUnusedGoldenFiles(const std::filesystem::path& goldenFolder,
                                               const std::vector<std::string>& used);

// The pages the capture printed as the golden file keeps them: a line holding
// only a form feed between pages, each line with its font size when asked.
std::vector<std::string> PrintedLines(const PrinterCapture& capture, bool withFontSizes = false);

// A file the program wrote, in its code page, as lines of UTF-8 text: each line
// ended by CR LF as it stands, a line ended otherwise (LF alone, or none at the
// end of the file) followed by "<LF>" or "<no CR LF>", so that a changed line
// ending shows. Each text of `placeholders` (e.g. the temporary data folder's
// path) becomes its stand-in, so that the golden file holds no path of one run.
// The line with each text of `placeholders` replaced by its stand-in.
std::string WithPlaceholders(std::string line,
                             const std::vector<std::pair<std::string, std::string>>& placeholders);

std::vector<std::string> WrittenFileLines(
    const std::filesystem::path& file, platform::CodePage codePage,
    const std::vector<std::pair<std::string, std::string>>& placeholders = {});

}  // namespace testkit
