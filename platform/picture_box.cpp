// Picture boxes: drawings recorded in pixels whatever the scale, and kept in the
// image or shown only on the screen as AutoRedraw says.
#include "platform/picture_box.h"

#include <cmath>
#include <utility>

#include "platform/property_values.h"
#include "platform/screen_fonts.h"

namespace platform {

// Callers give coordinates in the current scale units, and each drawing call converts them to
// pixels before anything is stored, so a later change of scale moves neither the recorded drawings
// nor the drawing position. Shapes, texts and painted pictures all pass through Draw, which picks
// the list by AutoRedraw as it stands at that moment and reports the image as changed. Image and
// ScreenImage build their result on demand from the background and these lists. Measurements go
// the other way, from pixels back to units.
PictureBox::PictureBox(Form& parent, std::string name, int index)
    : ControlWithState(parent, "PictureBox", std::move(name), index) {}

void PictureBox::SetAutoRedraw(bool autoRedraw) {
  state.autoRedraw = autoRedraw;
}

void PictureBox::SetScaleMode(int scaleMode) {
  if (scaleMode != scale_mode::kTwips && scaleMode != scale_mode::kPixels)
    ThrowInvalidPropertyValue();
  state.scaleMode = scaleMode;
}

double PictureBox::CurrentX() const {
  return ToUnits(state.currentX);
}

void PictureBox::SetCurrentX(double x) {
  state.currentX = ToPixels(x);
}

double PictureBox::CurrentY() const {
  return ToUnits(state.currentY);
}

void PictureBox::SetCurrentY(double y) {
  state.currentY = ToPixels(y);
}

void PictureBox::Cls() {
  // The screen-only drawings go whichever way AutoRedraw is set; the kept ones need it on.
  state.screenOnly.clear();
  if (state.autoRedraw)
    state.kept.clear();
  MoveTo(0, 0);
  Changed("Image");
}

void PictureBox::Line(double x1, double y1, double x2, double y2) {
  Draw(LineDrawing{ToPixels(x1), ToPixels(y1), ToPixels(x2), ToPixels(y2)});
  MoveTo(ToPixels(x2), ToPixels(y2));
}

void PictureBox::Box(double x1, double y1, double x2, double y2, bool filled) {
  Draw(BoxDrawing{ToPixels(x1), ToPixels(y1), ToPixels(x2), ToPixels(y2), filled});
  MoveTo(ToPixels(x2), ToPixels(y2));
}

void PictureBox::PSet(double x, double y) {
  Draw(PointDrawing{ToPixels(x), ToPixels(y)});
  MoveTo(ToPixels(x), ToPixels(y));
}

void PictureBox::Circle(double x, double y, double radius) {
  Draw(CircleDrawing{ToPixels(x), ToPixels(y), ToPixels(radius)});
  MoveTo(ToPixels(x), ToPixels(y));
}

void PictureBox::PaintPicture(const platform::Picture& picture, double x, double y,
                              std::optional<double> width, std::optional<double> height) {
  const double widthPixels = width ? ToPixels(*width) : picture.width;
  // Each side falls back on its own: with only a width given, the height stays that of the picture
  // and the drawings are stretched sideways only. The picture's own size is in pixels already and
  // must not be converted.
  const double heightPixels = height ? ToPixels(*height) : picture.height;
  for (Drawing& drawing :
       PlacedDrawings(picture, ToPixels(x), ToPixels(y), widthPixels, heightPixels))
    Draw(std::move(drawing));
}

void PictureBox::Print(std::string_view text) {
  PrintPiece(text);
  // The step down is taken from the font at this call alone, even when earlier pieces of the line
  // were taller.
  MoveTo(0, state.currentY + CurrentScreenFonts().TextHeight(DrawingFont()));
}

void PictureBox::PrintPiece(std::string_view text) {
  if (text.empty())
    return;
  // The font is copied into the drawing, so a later font change leaves texts already printed as
  // they are.
  const TextFont font = DrawingFont();
  Draw(TextDrawing{state.currentX, state.currentY, font, std::string(text)});
  state.currentX += CurrentScreenFonts().TextWidth(font, text);
}

double PictureBox::TextWidth(std::string_view text) const {
  return ToUnits(CurrentScreenFonts().TextWidth(DrawingFont(), text));
}

double PictureBox::TextHeight() const {
  return ToUnits(CurrentScreenFonts().TextHeight(DrawingFont()));
}

void PictureBox::NewPage() {
  // A position off the left edge counts as a line begun, also when SetCurrentX or a shape left it
  // there.
  if (state.currentX != 0)
    Print();
}

void PictureBox::SetOrientation(int orientation) {
  RequireInRange(orientation, kPortrait, kLandscape);
  state.orientation = orientation;
}

double PictureBox::PageHeight() const {
  return ToUnits(Height() / kTwipsPerPixel);
}

void PictureBox::SetPicture(platform::Picture picture) {
  state.picture = std::move(picture);
  // The new background may come from Image() and then holds the kept drawings already; left in the
  // list, they would be drawn twice.
  state.kept.clear();
  state.screenOnly.clear();
  Changed("Image");
}

// A partial pixel at the right or bottom edge is no pixel of the image.
platform::Picture PictureBox::Image() const {
  platform::Picture image = state.picture;
  image.width = std::floor(Width() / kTwipsPerPixel);
  image.height = std::floor(Height() / kTwipsPerPixel);
  image.drawings.insert(image.drawings.end(), state.kept.begin(), state.kept.end());
  return image;
}

platform::Picture PictureBox::ScreenImage() const {
  platform::Picture shown = Image();
  // Screen-only drawings lie above the kept ones even when they were made earlier.
  shown.drawings.insert(shown.drawings.end(), state.screenOnly.begin(), state.screenOnly.end());
  return shown;
}

void PictureBox::AddRow(std::vector<Place> row) {
  layout_.AddRowInside(*this, std::move(row));
}

double PictureBox::PixelsPerUnit() const {
  // In twips 150 units become 150 / 15 = 10 pixels.
  return state.scaleMode == scale_mode::kPixels ? 1.0 : 1.0 / kTwipsPerPixel;
}

TextFont PictureBox::DrawingFont() const {
  const Font& font = GetFont();
  return TextFont{font.name, font.size, font.bold, font.italic, font.underline};
}

void PictureBox::Draw(Drawing drawing) {
  (state.autoRedraw ? state.kept : state.screenOnly).push_back(std::move(drawing));
  Changed("Image");
}

void PictureBox::MoveTo(double x, double y) {
  state.currentX = x;
  state.currentY = y;
}

void PictureBox::UserClick() {
  if (!UserCanReach(*this))
    return;
  FocusOnClick(*this);
  Click.Fire();
}

}  // namespace platform
