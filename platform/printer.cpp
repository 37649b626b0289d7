// The default printer: keeps the font, position, orientation and page of the
// document being printed and lays text out in lines, breaking pages that are full.
#include "platform/printer.h"

#include <cmath>
#include <stdexcept>

#include "platform/property_values.h"

namespace platform {
namespace {

constexpr int kColumnsPerPrintZone = 14;

}  // namespace

DefaultPrinter Printer;

// The assignment replaces the whole object, backend_ included, so the old pointer is read before
// it and the new one stored after it.
PrinterBackend* SetPrinterBackend(PrinterBackend* backend) {
  PrinterBackend* previous = Printer.backend_;
  Printer = DefaultPrinter();
  Printer.backend_ = backend;
  return previous;
}

double DefaultPrinter::TextWidth(std::string_view text) const {
  return Backend().TextWidth(font_, text);
}

double DefaultPrinter::PageWidth() const {
  return Backend().PageWidth(orientation_);
}

double DefaultPrinter::PageHeight() const {
  return Backend().PageHeight(orientation_);
}

double DefaultPrinter::TextHeight() const {
  return Backend().TextHeight(font_);
}

void DefaultPrinter::SetOrientation(int orientation) {
  RequireInRange(orientation, kPortrait, kLandscape);
  orientation_ = orientation;
}

void DefaultPrinter::Print(std::string_view text) {
  PrintPiece(text);
  y_ += TextHeight();
  x_ = 0;
}

void DefaultPrinter::PrintPiece(std::string_view text) {
  // The full page must be closed first: that clears pageBegun_, which makes the next call begin a
  // new page for this text.
  BreakPageIfFull();
  BeginPageIfNeeded();
  // An empty piece is passed on too: it marks the line, so empty lines are seen.
  Backend().PrintText(x_, y_, font_, text);
  // Moved only once the backend has taken the text, so after a throw the next text starts at the
  // same place.
  x_ += TextWidth(text);
}

void DefaultPrinter::NextPrintZone() {
  const double zone = kColumnsPerPrintZone * TextWidth("0");
  // The added 1 moves on even from the exact start of a zone: column 14 goes to 28, column 29 to
  // 42.
  x_ = (std::floor(x_ / zone) + 1) * zone;
}

void DefaultPrinter::Line(double x1, double y1, double x2, double y2) {
  BeginPageIfNeeded();
  Backend().Draw(LineDrawing{x1, y1, x2, y2});
  x_ = x2;
  y_ = y2;
}

void DefaultPrinter::Box(double x1, double y1, double x2, double y2, bool filled) {
  BeginPageIfNeeded();
  Backend().Draw(BoxDrawing{x1, y1, x2, y2, filled});
  x_ = x2;
  y_ = y2;
}

void DefaultPrinter::PaintPicture(const Picture& picture, double x, double y,
                                  std::optional<double> width, std::optional<double> height) {
  // The current position stays as it was; a missing width or height is filled in separately.
  BeginPageIfNeeded();
  Backend().DrawPicture(x, y, width.value_or(picture.width * kTwipsPerPixel),
                        height.value_or(picture.height * kTwipsPerPixel), picture);
}

void DefaultPrinter::NewPage() {
  // With no page begun, one is begun and ended at once, so two calls in a row leave an empty page.
  BeginPageIfNeeded();
  FinishPage();
}

void DefaultPrinter::EndDoc() {
  if (!documentOpen_) {
    return;
  }
  // After NewPage the page has already ended, so EndPage must not be called a second time.
  if (pageBegun_) {
    Backend().EndPage();
  }
  Backend().EndDocument();
  Restart();
}

void DefaultPrinter::KillDoc() {
  if (!documentOpen_) {
    return;
  }
  if (pageBegun_) {
    Backend().EndPage();
  }
  Backend().KillDocument();
  Restart();
}

PrinterBackend& DefaultPrinter::Backend() const {
  if (backend_ == nullptr) {
    throw std::logic_error("no printer backend installed");
  }
  return *backend_;
}

void DefaultPrinter::BeginPageIfNeeded() {
  if (!pageBegun_) {
    // The orientation is read here, so a change made while a page is open waits for the next page.
    Backend().BeginPage(orientation_);
    pageBegun_ = true;
    documentOpen_ = true;
  }
}

// A line that would reach below the page goes to the top of the next one.
void DefaultPrinter::BreakPageIfFull() {
  // Without the check on y_, each further piece of a line taller than the page would go to a new
  // page.
  if (pageBegun_ && y_ > 0 && y_ + TextHeight() > Backend().PageHeight(orientation_)) {
    FinishPage();
  }
}

void DefaultPrinter::FinishPage() {
  Backend().EndPage();
  pageBegun_ = false;
  ++page_;
  x_ = 0;
  y_ = 0;
}

void DefaultPrinter::Restart() {
  documentOpen_ = false;
  pageBegun_ = false;
  page_ = 1;
  x_ = 0;
  y_ = 0;
}

}  // namespace platform
