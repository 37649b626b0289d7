// Golden files read, compared through the line comparison of printouts, and
// rewritten on request.
#include "testkit/golden_file.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_text.h"

namespace testkit {
namespace {

constexpr std::string_view kPageBreak = "\f";

bool RefreshAsked() {
  const char* refresh = std::getenv("TRELVIN_REFRESH_GOLDEN");
  return refresh != nullptr && std::string_view(refresh) == "1";
}

std::vector<std::string> PagedLines(const PrinterCapture& capture, bool withFontSizes) {
  std::vector<std::string> lines;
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
  out.close();
  if (!out) {
    return ::testing::AssertionFailure() << "cannot write the golden file " << file.string();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult MatchesGoldenFile(const PrinterCapture& capture,
                                             const std::filesystem::path& goldenFile,
                                             bool withFontSizes) {
  const std::filesystem::path file = std::filesystem::path(TRELVIN_SOURCE_DIR) / goldenFile;
  const std::vector<std::string> printed = PagedLines(capture, withFontSizes);
  if (RefreshAsked()) {
    return Write(file, printed);
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return ::testing::AssertionFailure()
           << "no golden file " << file.string()
           << "; write it from this printout with TRELVIN_REFRESH_GOLDEN=1";
  }
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  ::testing::AssertionResult same = SameLines(printed, SplitLines(text));
  if (!same) {
    same << "\n  golden file: " << file.string()
         << " (TRELVIN_REFRESH_GOLDEN=1 rewrites it when the new printout is right)";
  }
  return same;
}

}  // namespace testkit
