// The default printer as the one program-wide object `platform::Printer`: fonts,
// text printed line by line or piece by piece, the current position, lines and
// boxes, pictures, pages and documents. It is a print surface; a replaceable
// backend does the printing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/picture.h"
#include "platform/print_surface.h"

namespace platform {

// What the printer prints on: Qt's printer on the desktop, a capture in tests.
// All positions and sizes are twips from the top-left corner of the printable area.
class PrinterBackend {
 public:
  virtual ~PrinterBackend() = default;

  // Metrics.
  virtual double TextWidth(const TextFont& font, std::string_view text) = 0;
  virtual double TextHeight(const TextFont& font) = 0;  // the height of one line
  virtual double PageWidth(int orientation) = 0;
  virtual double PageHeight(int orientation) = 0;

  // Output. A document begins with its first page; every page begun is ended
  // before the next begins and before the document ends or is withdrawn.
  virtual void BeginPage(int orientation) = 0;
  virtual void PrintText(double x, double y, const TextFont& font, std::string_view text) = 0;
  virtual void Draw(const Drawing& drawing) = 0;  // a line or box
  virtual void DrawPicture(double x, double y, double width, double height,
                           const Picture& picture) = 0;
  virtual void EndPage() = 0;
  virtual void EndDocument() = 0;
  virtual void KillDocument() = 0;  // withdraws the document: nothing of it is printed
  // What the next or current document is, until it ends (PrintSurface::SetDocumentName).
  virtual void NameDocument(const std::string& /*name*/) {}
};

// Positions and sizes are twips from the top-left corner of the printable area.
class DefaultPrinter : public PrintSurface {
 public:
  const std::string& FontName() const override { return font_.name; }
  void SetFontName(const std::string& name) override { font_.name = name; }
  double FontSize() const override { return font_.size; }
  void SetFontSize(double points) override { font_.size = points; }
  bool FontBold() const override { return font_.bold; }
  void SetFontBold(bool bold) override { font_.bold = bold; }
  bool FontItalic() const { return font_.italic; }
  void SetFontItalic(bool italic) { font_.italic = italic; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontUnderline(bool underline) { font_.underline = underline; }

  double CurrentX() const override { return x_; }
  void SetCurrentX(double x) override { x_ = x; }
  double CurrentY() const override { return y_; }
  void SetCurrentY(double y) override { y_ = y; }

  double TextWidth(std::string_view text) const override;
  double TextHeight() const override;

  int Orientation() const override { return orientation_; }
  void SetOrientation(int orientation) override;

  // The number of the page being printed, from 1.
  int Page() const { return page_; }
  // The width of the printable area of a page in the orientation in force.
  double PageWidth() const;
  double PageHeight() const override;

  // `Print` alone prints an empty line. A line that would reach below the page
  // goes to the top of the next one.
  void Print(std::string_view text = "") override;
  void PrintPiece(std::string_view text) override;
  // `Print text,`: moves to the start of the next print zone (every 14 average
  // character widths) on the same line.
  void NextPrintZone();

  void Line(double x1, double y1, double x2, double y2) override;
  void Box(double x1, double y1, double x2, double y2, bool filled = false) override;

  void PaintPicture(const Picture& picture, double x, double y,
                    std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt) override;

  void NewPage() override;
  // Ends the document and sends it to the printer; nothing happens when nothing
  // was printed. The font and orientation stay as they are.
  void EndDoc() override;
  // Withdraws the document begun.
  void KillDoc();
  void SetDocumentName(const std::string& name) override { Backend().NameDocument(name); }

 private:
  friend PrinterBackend* SetPrinterBackend(PrinterBackend* backend);

  PrinterBackend& Backend() const;
  void BeginPageIfNeeded();
  void BreakPageIfFull();
  void FinishPage();
  void Restart();

  PrinterBackend* backend_ = nullptr;
  TextFont font_{"Arial", 10};
  double x_ = 0;
  double y_ = 0;
  int orientation_ = kPortrait;
  int page_ = 1;
  bool documentOpen_ = false;
  bool pageBegun_ = false;
};

// The program's default printer.
extern DefaultPrinter Printer;

// Installs the backend the printer prints on and returns the one installed before
// (nullptr when none was). The printer starts afresh: "Arial" 10, portrait, page 1,
// position (0, 0), no document. Printing with no backend installed is a
// programming error: it throws std::logic_error.
PrinterBackend* SetPrinterBackend(PrinterBackend* backend);

}  // namespace platform
