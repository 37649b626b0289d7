// The capturing printer backend and the line comparison for printout tests.
#include "testkit/printer_capture.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace testkit {
namespace {

// Records what the printer is told to print so that a test can read it back. The surface methods
// hand their calls to platform::Printer, which drives the private backend methods further down.
// BeginPage opens a document if none is open and adds a page; text, drawings and pictures then go
// to the last page until EndDocument or KillDocument closes the document. SameLines is separate
// from this and compares two lists of lines.
double CharacterWidth(const platform::TextFont& font) {
  return font.size * 20 * 0.6;
}

// The text with `piece` written over it from the 0-based character `column`,
// padded with blanks to reach it.
std::string Overlay(const std::string& text, std::size_t column, std::string_view piece) {
  std::string result = platform::PadRight(platform::Left(text, column), column);
  result += piece;
  const std::size_t end = column + platform::Len(piece);
  // Text beyond the piece survives, and Mid counts from 1, hence end + 1. Writing "XY" at column 2
  // of "abcdef" gives end = 4 and "abXYef".
  if (platform::Len(text) > end) {
    result += platform::Mid(text, end + 1);
  }
  return result;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

}  // namespace

std::vector<std::string> CapturedPage::Texts() const {
  std::vector<std::string> texts;
  for (const CapturedLine& line : lines) {
    texts.push_back(line.text);
  }
  return texts;
}

std::vector<std::string> CapturedDocument::Texts() const {
  std::vector<std::string> texts;
  for (const CapturedPage& page : pages) {
    Append(texts, page.Texts());
  }
  return texts;
}

// SetPrinterBackend returns the backend it replaces, which the destructor puts back. Nested
// captures must therefore be destroyed in reverse order of creation.
PrinterCapture::PrinterCapture() : previous_(platform::SetPrinterBackend(this)) {}

PrinterCapture::~PrinterCapture() {
  platform::SetPrinterBackend(previous_);
}

std::vector<std::string> PrinterCapture::Texts() const {
  std::vector<std::string> texts;
  for (const CapturedDocument& document : documents_) {
    Append(texts, document.Texts());
  }
  return texts;
}

// The surface: every verb goes to the printer this capture is the backend of.

const std::string& PrinterCapture::FontName() const {
  return platform::Printer.FontName();
}

void PrinterCapture::SetFontName(const std::string& name) {
  platform::Printer.SetFontName(name);
}

double PrinterCapture::FontSize() const {
  return platform::Printer.FontSize();
}

void PrinterCapture::SetFontSize(double points) {
  platform::Printer.SetFontSize(points);
}

bool PrinterCapture::FontBold() const {
  return platform::Printer.FontBold();
}

void PrinterCapture::SetFontBold(bool bold) {
  platform::Printer.SetFontBold(bold);
}

double PrinterCapture::CurrentX() const {
  return platform::Printer.CurrentX();
}

void PrinterCapture::SetCurrentX(double x) {
  platform::Printer.SetCurrentX(x);
}

double PrinterCapture::CurrentY() const {
  return platform::Printer.CurrentY();
}

void PrinterCapture::SetCurrentY(double y) {
  platform::Printer.SetCurrentY(y);
}

double PrinterCapture::TextWidth(std::string_view text) const {
  return platform::Printer.TextWidth(text);
}

double PrinterCapture::TextHeight() const {
  return platform::Printer.TextHeight();
}

void PrinterCapture::Print(std::string_view text) {
  platform::Printer.Print(text);
}

void PrinterCapture::PrintPiece(std::string_view text) {
  platform::Printer.PrintPiece(text);
}

void PrinterCapture::Line(double x1, double y1, double x2, double y2) {
  platform::Printer.Line(x1, y1, x2, y2);
}

void PrinterCapture::Box(double x1, double y1, double x2, double y2, bool filled) {
  platform::Printer.Box(x1, y1, x2, y2, filled);
}

void PrinterCapture::PaintPicture(const platform::Picture& picture, double x, double y,
                                  std::optional<double> width, std::optional<double> height) {
  platform::Printer.PaintPicture(picture, x, y, width, height);
}

int PrinterCapture::Orientation() const {
  return platform::Printer.Orientation();
}

void PrinterCapture::SetOrientation(int orientation) {
  platform::Printer.SetOrientation(orientation);
}

double PrinterCapture::PageHeight() const {
  return platform::Printer.PageHeight();
}

void PrinterCapture::NewPage() {
  platform::Printer.NewPage();
}

void PrinterCapture::EndDoc() {
  platform::Printer.EndDoc();
}

void PrinterCapture::SetDocumentName(const std::string& name) {
  platform::Printer.SetDocumentName(name);
}

// The backend.

double PrinterCapture::TextWidth(const platform::TextFont& font, std::string_view text) {
  // A point is 20 twips, so a 10-point font gives 120 twips a character whatever the letter or
  // weight.
  return CharacterWidth(font) * static_cast<double>(platform::Len(text));
}

double PrinterCapture::TextHeight(const platform::TextFont& font) {
  // Rounded to whole twips: 10 points give 230, 7 points give 161.
  return std::round(font.size * 20 * 1.15);
}

double PrinterCapture::PageWidth(int orientation) {
  return orientation == platform::kLandscape ? kA4Height : kA4Width;
}

double PrinterCapture::PageHeight(int orientation) {
  // A height set by the test wins over the paper size in both orientations; the page width is
  // unaffected.
  if (pageHeight_)
    return *pageHeight_;
  return orientation == platform::kLandscape ? kA4Width : kA4Height;
}

void PrinterCapture::BeginPage(int orientation) {
  // The document starts with its first page, taking over a name that may have been given before
  // anything was printed.
  if (!documentOpen_) {
    documents_.emplace_back();
    documents_.back().name = name_;
    documentOpen_ = true;
  }
  documents_.back().pages.push_back({orientation, {}, {}, {}});
}

void PrinterCapture::PrintText(double x, double y, const platform::TextFont& font,
                               std::string_view text) {
  // Checked before anything is stored, so a failed piece leaves no trace on the page.
  FailIfAsked();
  std::vector<CapturedLine>& lines = CurrentPage().lines;
  auto line = lines.begin();
  // Lines stay sorted by height, and heights within half a twip count as the same line. With lines
  // at 0 and 230, a piece at 230.3 joins the second, while one at 115 gets a new line between
  // them.
  while (line != lines.end() && line->y < y - 0.5) {
    ++line;
  }
  if (line == lines.end() || line->y > y + 0.5) {
    // Inserting can move the vector's storage, so the iterator is taken again from the result.
    line = lines.insert(line, {y, "", font});
  }
  // The column comes from this piece's own font, not from that of the line's first piece. At 7
  // points a character is 84 twips, so x = 504 is column 6; rounding absorbs small floating-point
  // errors in x.
  const auto column = static_cast<std::size_t>(std::lround(x / CharacterWidth(font)));
  line->text = Overlay(line->text, column, text);
}

void PrinterCapture::Draw(const platform::Drawing& drawing) {
  FailIfAsked();
  CurrentPage().drawings.push_back(drawing);
}

void PrinterCapture::DrawPicture(double x, double y, double width, double height,
                                 const platform::Picture& picture) {
  FailIfAsked();
  CurrentPage().pictures.push_back({x, y, width, height, picture});
}

// The page was stored as it was filled, and the document stays open for a following BeginPage.
void PrinterCapture::EndPage() {}

void PrinterCapture::EndDocument() {
  // Needs a document begun earlier. The name is cleared so that the next document doesn't inherit
  // it.
  documents_.back().ended = true;
  documentOpen_ = false;
  name_.clear();
}

void PrinterCapture::KillDocument() {
  // The pages printed so far are kept; only the flag tells a withdrawn document from an ended one.
  documents_.back().killed = true;
  documentOpen_ = false;
  name_.clear();
}

void PrinterCapture::NameDocument(const std::string& name) {
  // Kept for a document not yet begun, and also written to the one already open.
  name_ = name;
  if (documentOpen_)
    documents_.back().name = name;
}

CapturedPage& PrinterCapture::CurrentPage() {
  if (!documentOpen_) {
    throw std::logic_error("the printer printed outside a page");
  }
  // BeginPage opens a document and adds its page together, so an open document has a last page.
  // The reference holds only until another page or document is added.
  return documents_.back().pages.back();
}

void PrinterCapture::FailIfAsked() {
  if (failure_) {
    // The request is emptied before the throw, so just one output fails and a retry goes through.
    const int number = *std::exchange(failure_, std::nullopt);
    throw platform::RuntimeError(number, "printer error " + std::to_string(number));
  }
}

::testing::AssertionResult SameLines(const std::vector<std::string>& printed,
                                     const std::vector<std::string>& expected) {
  const std::size_t common = std::min(printed.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (printed[i] == expected[i]) {
      continue;
    }
    std::size_t column = 1;
    // The two strings are known to differ here, which is what stops the loop. Columns count from
    // 1, so "abc" against "abd" gives 3.
    while (platform::Mid(printed[i], column, 1) == platform::Mid(expected[i], column, 1)) {
      ++column;
    }
    return ::testing::AssertionFailure()
           << "line " << i + 1 << " differs at character " << column << "\n  printed:  \""
           << printed[i] << "\"\n  expected: \"" << expected[i] << "\"";
  }
  // Reached only when the common lines are all equal, so the first extra or missing line is the
  // one at index common.
  if (printed.size() != expected.size()) {
    const bool tooMany = printed.size() > expected.size();
    return ::testing::AssertionFailure()
           << printed.size() << " lines printed, " << expected.size() << " expected; the first "
           << (tooMany ? "extra" : "missing") << " line is \""
           << (tooMany ? printed[common] : expected[common]) << "\"";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testkit
