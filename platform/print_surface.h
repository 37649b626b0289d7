// What a printout writes on: the verbs the printer and a picture box share (fonts,
// lines of text and pieces of lines, the current position, lines, boxes and
// pictures, orientation and pages), so that one printout draws on paper, on a
// preview surface or into a test's capture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace platform {

// Orientations as the original numbered them.
inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

// Positions and sizes are in the surface's own units: twips on the printer, the
// scale mode's units on a picture box.
class PrintSurface {
 public:
  virtual ~PrintSurface() = default;

  // The font for what is printed next; the size is in points.
  virtual const std::string& FontName() const = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual double FontSize() const = 0;
  virtual void SetFontSize(double points) = 0;
  virtual bool FontBold() const = 0;
  virtual void SetFontBold(bool bold) = 0;

  // Where the next text starts.
  virtual double CurrentX() const = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual double CurrentY() const = 0;
  virtual void SetCurrentY(double y) = 0;

  // The size of a text in the current font.
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight() const = 0;  // the height of one line

  // `Print text`: the text at the current position, then a new line at the left
  // edge. `Print` alone ends the line.
  virtual void Print(std::string_view text = "") = 0;
  // `Print text;`: the text at the current position, which moves behind it, so
  // that the next piece continues the line.
  virtual void PrintPiece(std::string_view text) = 0;

  // A line, a box outline or a filled box; the current position moves to the
  // second corner.
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  virtual void Box(double x1, double y1, double x2, double y2, bool filled = false) = 0;
  // A picture with its top-left corner at (x, y), at its own size (its pixels,
  // each kTwipsPerPixel twips) unless a size is given.
  virtual void PaintPicture(const Picture& picture, double x, double y,
                            std::optional<double> width = std::nullopt,
                            std::optional<double> height = std::nullopt) = 0;

  // kPortrait or kLandscape, for the pages begun from now on; another value is
  // error 380 (invalid property value).
  virtual int Orientation() const = 0;
  virtual void SetOrientation(int orientation) = 0;
  // The height of the printable area of a page in the orientation in force, so
  // that a printout can tell whether its next lines fit below CurrentY.
  virtual double PageHeight() const = 0;

  // Ends the page; what follows goes on the next one.
  virtual void NewPage() = 0;
  // Ends the document: the printer sends it to the paper.
  virtual void EndDoc() = 0;

  // What the document being printed is ("Paski wypłat ORVETA 12 2026"), given
  // before its first line: a printer that keeps documents as files names the
  // file after it. Other surfaces have no use for it.
  virtual void SetDocumentName(const std::string& /*name*/) {}

 protected:
  PrintSurface() = default;
  PrintSurface(const PrintSurface&) = default;
  PrintSurface& operator=(const PrintSurface&) = default;
};

}  // namespace platform
