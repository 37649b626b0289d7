// Golden files read, compared through the line comparison of printouts, and
// rewritten on request; printed pages and written files as their lines.
#include "testkit/golden_file.h"

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/number_text.h"
#include "testkit/record_layout.h"

namespace testkit {
namespace {

// Turns captured pages, or the bytes of a written file, into lists of UTF-8 lines and holds such a
// list against a text file under the source tree. The overload taking a capture only builds the
// lines and passes them to the one taking lines, which either overwrites the golden file or reads
// it, splits it and lets SameLines judge. With a record layout, a failure is also traced to its
// record and item. No state is kept between calls, so the environment is asked again at each
// comparison.
constexpr std::string_view kPageBreak = "\f";

// Only exactly "1" counts; unset, empty or "0" compares and leaves the golden file as it is.
bool RefreshAsked() {
  const char* refresh = std::getenv("TRELVIN_REFRESH_GOLDEN");
  return refresh != nullptr && std::string_view(refresh) == "1";
}

// A line feed closing the text opens no further line: "a\nb\n" and "a\nb" both give "a", "b",
// while "a\n\n" gives "a" and "". A carriage return stays in its line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

::testing::AssertionResult Write(const std::filesystem::path& file,
                                 const std::vector<std::string>& lines) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) {
    out << line << '\n';
  }
  // Closing flushes what is still buffered, so a write that fails only here is also seen by the
  // check below.
  out.close();
  if (!out) {
    return ::testing::AssertionFailure() << "cannot write the golden file " << file.string();
  }
  return ::testing::AssertionSuccess();
}

// The record and item of a record file where its lines first differ from the
// golden lines; past the end of the shorter, at the first line it lacks or has
// too many.
std::string ItemOfDifference(const RecordLayout& layout, const std::vector<std::string>& printed,
                             const std::vector<std::string>& expected) {
  std::size_t line = 0;
  while (line < printed.size() && line < expected.size() && printed[line] == expected[line]) {
    ++line;
  }
  if (line >= printed.size()) {
    return layout.Describe(expected, line, 0);
  }
  // Columns are bytes from 0. When the golden lines ran out first, the loop does not run and the
  // column stays 0.
  std::size_t column = 0;
  while (line < expected.size() && column < printed[line].size() &&
         column < expected[line].size() && printed[line][column] == expected[line][column]) {
    ++column;
  }
  return layout.Describe(printed, line, column);
}

}  // namespace

std::vector<std::string> PrintedLines(const PrinterCapture& capture, bool withFontSizes) {
  std::vector<std::string> lines;
  // Kept across documents, so a break also stands between the last page of one and the first page
  // of the next, but not before the very first.
  bool first = true;
  for (const CapturedDocument& document : capture.Documents()) {
    for (const CapturedPage& page : document.pages) {
      if (!first) {
        lines.emplace_back(kPageBreak);
      }
      first = false;
      for (const CapturedLine& line : page.lines) {
        lines.push_back(withFontSizes ? platform::NumberText(line.font.size) + "|" + line.text
                                      : line.text);
      }
    }
  }
  return lines;
}

std::string WithPlaceholders(std::string line,
                             const std::vector<std::pair<std::string, std::string>>& placeholders) {
  for (const auto& [text, standIn] : placeholders) {
    // An empty text is found at every position, so the loop below would never end.
    if (text.empty()) {
      continue;
    }
    for (std::size_t at = line.find(text); at != std::string::npos;
         at = line.find(text, at + standIn.size())) {
      line.replace(at, text.size(), standIn);
    }
  }
  return line;
}

std::vector<std::string> WrittenFileLines(
    const std::filesystem::path& file, platform::CodePage codePage,
    const std::vector<std::pair<std::string, std::string>>& placeholders) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    // The test end > start keeps the look at the previous byte inside this line, also for a line
    // feed at the file's very start.
    const bool crLf = end != std::string::npos && end > start && bytes[end - 1] == '\r';
    const std::size_t length = (end == std::string::npos ? bytes.size() : end) - start;
    std::string line = platform::ToUtf8(bytes.substr(start, crLf ? length - 1 : length), codePage);
    // Runs after the conversion, so the texts are sought as UTF-8, and before the line-end mark is
    // added, so no placeholder can change the mark.
    line = WithPlaceholders(std::move(line), placeholders);
    if (!crLf) {
      line += end == std::string::npos ? "<no CR LF>" : "<LF>";
    }
    lines.push_back(std::move(line));
    start = end == std::string::npos ? bytes.size() : end + 1;
  }
  return lines;
}

::testing::AssertionResult MatchesGoldenFile(const PrinterCapture& capture,
                                             const std::filesystem::path& goldenFile,
                                             bool withFontSizes) {
  return MatchesGoldenFile("", PrintedLines(capture, withFontSizes), goldenFile);
}

::testing::AssertionResult MatchesGoldenFile(std::string_view output,
                                             const std::vector<std::string>& lines,
                                             const std::filesystem::path& goldenFile,
                                             const RecordLayout* layout) {
  // An absolute goldenFile replaces the root in this join, which lets a test compare with a file
  // in its temporary folder.
  const std::filesystem::path file = std::filesystem::path(TRELVIN_SOURCE_DIR) / goldenFile;
  if (RefreshAsked()) {
    return Write(file, lines);
  }
  const std::string named = output.empty() ? "" : "output \"" + std::string(output) + "\": ";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return ::testing::AssertionFailure()
           << named << "no golden file " << file.string()
           << "; write it from this printout with TRELVIN_REFRESH_GOLDEN=1";
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::vector<std::string> expected = SplitLines(text);
  const ::testing::AssertionResult same = SameLines(lines, expected);
  if (same) {
    return same;
  }
  return ::testing::AssertionFailure()
         << named << (layout == nullptr ? "" : ItemOfDifference(*layout, lines, expected) + ": ")
         << same.message() << "\n  golden file: " << file.string()
         << " (TRELVIN_REFRESH_GOLDEN=1 rewrites it when the new printout is right)";
}

::testing::AssertionResult NoUnusedGoldenFiles(const std::filesystem::path& goldenFolder,
                                               const std::vector<std::string>& used) {
  const std::filesystem::path folder = std::filesystem::path(TRELVIN_SOURCE_DIR) / goldenFolder;
  // Sorted, so the message lists the names in the same order whatever order the folder is read in.
  std::set<std::string> unused;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(folder)) {
    unused.insert(entry.path().filename().string());
  }
  for (const std::string& name : used) {
    // A used name the folder lacks is passed over here; the comparison with that file is what
    // reports it missing.
    unused.erase(name);
  }
  if (unused.empty()) {
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "golden files no output writes any more, in " << folder.string() << ":";
  for (const std::string& name : unused) {
    failure << " " << name;
  }
  return failure;
}

}  // namespace testkit
