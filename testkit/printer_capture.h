// The printer as tests see it: a backend that keeps every printed document and
// page as its lines of text, with their fonts, the drawings and pictures, and
// whether the document was ended, so tests compare printouts line by line,
// character by character; and a print surface a printout under test draws on.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_surface.h"
#include "platform/printer.h"

namespace testkit {

// One printed line: the pieces printed at one height joined at their positions.
struct CapturedLine {
  double y = 0;  // twips from the top of the page
  std::string text;
  platform::TextFont font;  // the font of the line's first piece
};

struct PaintedPicture {
  double x = 0, y = 0, width = 0, height = 0;  // twips
  platform::Picture picture;
};

struct CapturedPage {
  int orientation = platform::kPortrait;
  std::vector<CapturedLine> lines;          // top to bottom
  std::vector<platform::Drawing> drawings;  // lines and boxes, in twips
  std::vector<PaintedPicture> pictures;
  std::vector<std::string> Texts() const;
};

struct CapturedDocument {
  std::vector<CapturedPage> pages;
  bool ended = false;                      // EndDoc sent it to the printer
  bool killed = false;                     // KillDoc withdrew it
  std::string name;                        // what the printout said it is, if it said
  std::vector<std::string> Texts() const;  // the lines of all its pages
};

// Installs itself as the printer's backend for its lifetime and puts the previous
// one back afterwards. Its metrics are those of a fixed-pitch font on A4 paper:
// every character 0.6 of the font size wide, a line 1.15 of the size high, so
// that a piece printed after another lands in the column where the first ended.
// Drawn on as a print surface, it prints through the program's printer, exactly
// as a printout drawing on `platform::Printer` does.
class PrinterCapture : public platform::PrinterBackend, public platform::PrintSurface {
 public:
  static constexpr double kA4Width = 11906;  // twips
  static constexpr double kA4Height = 16838;

  PrinterCapture();
  ~PrinterCapture() override;
  PrinterCapture(const PrinterCapture&) = delete;
  PrinterCapture& operator=(const PrinterCapture&) = delete;

  // Every document begun, the last one possibly still open.
  const std::vector<CapturedDocument>& Documents() const { return documents_; }
  // The lines of every page of every document, in printing order.
  std::vector<std::string> Texts() const;

  // The next text or drawing fails with this error number, as a printer out of
  // paper (27) or not answering (25) does.
  void FailNextOutput(int errorNumber) { failure_ = errorNumber; }
  // Pages this many twips high from now on, in either orientation, so that a
  // test shows a page break with a few lines.
  void SetPageHeight(double twips) { pageHeight_ = twips; }

  const std::string& FontName() const override;
  void SetFontName(const std::string& name) override;
  double FontSize() const override;
  void SetFontSize(double points) override;
  bool FontBold() const override;
  void SetFontBold(bool bold) override;
  double CurrentX() const override;
  void SetCurrentX(double x) override;
  double CurrentY() const override;
  void SetCurrentY(double y) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight() const override;
  void Print(std::string_view text = "") override;
  void PrintPiece(std::string_view text) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Box(double x1, double y1, double x2, double y2, bool filled = false) override;
  void PaintPicture(const platform::Picture& picture, double x, double y,
                    std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt) override;
  int Orientation() const override;
  void SetOrientation(int orientation) override;
  double PageHeight() const override;
  void NewPage() override;
  void EndDoc() override;
  void SetDocumentName(const std::string& name) override;

 private:
  // The backend, reached only through the printer.
  double TextWidth(const platform::TextFont& font, std::string_view text) override;
  double TextHeight(const platform::TextFont& font) override;
  double PageWidth(int orientation) override;
  double PageHeight(int orientation) override;
  void BeginPage(int orientation) override;
  void PrintText(double x, double y, const platform::TextFont& font,
                 std::string_view text) override;
  void Draw(const platform::Drawing& drawing) override;
  void DrawPicture(double x, double y, double width, double height,
                   const platform::Picture& picture) override;
  void EndPage() override;
  void EndDocument() override;
  void KillDocument() override;
  void NameDocument(const std::string& name) override;

  CapturedPage& CurrentPage();
  void FailIfAsked();

  platform::PrinterBackend* previous_;
  std::vector<CapturedDocument> documents_;
  bool documentOpen_ = false;
  std::string name_;  // the name of the next or open document
  std::optional<int> failure_;
  std::optional<double> pageHeight_;
};

// Compares printed lines with the expected ones character by character; a
// mismatch names the first line and character that differ and shows both lines.
::testing::AssertionResult SameLines(const std::vector<std::string>& printed,
                                     const std::vector<std::string>& expected);

}  // namespace testkit
