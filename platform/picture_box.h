// The picture box: a drawing surface with lines, boxes, points, circles and text
// printed at the drawing position, whose drawn image becomes a platform::Picture
// to print or save. It is a print surface, so a printout can draw its preview on
// it. It also serves as a container of other controls, in rows like a frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/print_surface.h"
#include "platform/user_action.h"

namespace platform {

// The units of a surface's coordinates. The system's windows draw in twips or in
// pixels; other units are refused with error 380.
namespace scale_mode {
inline constexpr int kTwips = 1;
inline constexpr int kPixels = 3;
}  // namespace scale_mode

struct PictureBoxState {
  platform::Picture picture;  // the background the surface clears to
  // Drawn since the background was set, kept while AutoRedraw was on.
  std::vector<Drawing> kept;
  // Drawn while AutoRedraw was off: on the screen only, never in the image.
  std::vector<Drawing> screenOnly;
  bool autoRedraw = false;
  int scaleMode = scale_mode::kTwips;
  double currentX = 0;  // pixels
  double currentY = 0;
  int orientation = kPortrait;  // of the printout drawn on it
};

class PictureBox : public ControlWithState<PictureBoxState>, public PrintSurface {
 public:
  PictureBox(Form& parent, std::string name, int index = -1);

  // Whether what is drawn from now on is kept in the image. Drawings made while
  // it is off are shown but are not part of Image(), so they are neither printed
  // nor saved.
  bool AutoRedraw() const { return state.autoRedraw; }
  void SetAutoRedraw(bool autoRedraw);

  // scale_mode::kTwips or kPixels: the unit of every coordinate and size below.
  int ScaleMode() const { return state.scaleMode; }
  void SetScaleMode(int scaleMode);

  // The font of the text printed from now on: the control's font.
  const std::string& FontName() const override { return GetFont().name; }
  void SetFontName(const std::string& name) override { Control::SetFontName(name); }
  double FontSize() const override { return GetFont().size; }
  void SetFontSize(double points) override { Control::SetFontSize(points); }
  bool FontBold() const override { return GetFont().bold; }
  void SetFontBold(bool bold) override { Control::SetFontBold(bold); }

  // The drawing position: where the next text starts.
  double CurrentX() const override;
  void SetCurrentX(double x) override;
  double CurrentY() const override;
  void SetCurrentY(double y) override;

  // Clears what was drawn with AutoRedraw as it is now (see Cls in the original:
  // drawings kept while it was on survive a Cls made with it off), leaves the
  // background picture, and moves the drawing position to (0, 0).
  void Cls();

  // A line, a box outline or a filled box, both corners included; the drawing
  // position moves to the second corner.
  void Line(double x1, double y1, double x2, double y2) override;
  void Box(double x1, double y1, double x2, double y2, bool filled = false) override;
  // One point; the drawing position moves to it.
  void PSet(double x, double y);
  // A circle outline; the drawing position moves to its centre.
  void Circle(double x, double y, double radius);
  // The picture's drawings, moved to (x, y) and stretched to the size given (its
  // own size unless given); the drawing position stays.
  void PaintPicture(const platform::Picture& picture, double x, double y,
                    std::optional<double> width = std::nullopt,
                    std::optional<double> height = std::nullopt) override;

  // `Print text`: the text at the drawing position in the surface's font, then a
  // new line: back to the left edge, one line of the current font lower.
  // `Print` alone moves one line down.
  void Print(std::string_view text = "") override;
  // `Print text;`: the text at the drawing position, which moves behind it.
  void PrintPiece(std::string_view text) override;

  // The size of a text in the surface's font, in its scale units.
  double TextWidth(std::string_view text) const override;
  double TextHeight() const override;

  // The surface is one long page: a new page starts at the left edge below the
  // last line printed, ending the line when a piece of it was printed. Ending the
  // document leaves what was drawn on the surface.
  void NewPage() override;
  void EndDoc() override {}
  // The orientation of the printout drawn on it, kept for the printout to read
  // back; the surface itself does not turn.
  int Orientation() const override { return state.orientation; }
  void SetOrientation(int orientation) override;
  // The surface's own height in its scale units: a printout that asks whether
  // its lines fit sees the box as its page, and what goes below it is drawn on.
  double PageHeight() const override;

  // The background picture; setting it replaces everything drawn, as the
  // original's `Picture2.Picture = Picture2.Image` makes the drawn image the
  // background.
  const platform::Picture& Picture() const { return state.picture; }
  void SetPicture(platform::Picture picture);
  // The persistent image: the background with the kept drawings, at the
  // surface's size in whole pixels.
  platform::Picture Image() const;
  // What the surface shows: the image with the drawings made while AutoRedraw
  // was off on top.
  platform::Picture ScreenImage() const;

  // Adds a row of controls inside the surface, below the rows added before, and
  // makes it their container.
  void AddRow(std::vector<Place> row);
  const Arrangement& Layout() const { return layout_; }

  // The user's click: the surface takes the focus, then Click fires. Ignored
  // when the user cannot reach it.
  UserEvent Click{[this] { UserClick(); }};

 private:
  double PixelsPerUnit() const;
  double ToPixels(double units) const { return units * PixelsPerUnit(); }
  double ToUnits(double pixels) const { return pixels / PixelsPerUnit(); }
  TextFont DrawingFont() const;
  void Draw(Drawing drawing);
  void MoveTo(double x, double y);
  void UserClick();

  Arrangement layout_;
};

}  // namespace platform
