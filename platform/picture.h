// A drawn page as a plain value: its size and the drawings on it, in pixels. A
// drawing surface fills one, the printer prints one, and a renderer saves one as
// a bitmap file.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Screen pixels are 15 twips (96 per inch), as on the machines the pages were
// designed on.
inline constexpr int kTwipsPerPixel = 15;

// The font of a text on a picture or a printed page; the size is in points.
struct TextFont {
  std::string name;
  double size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const TextFont&) const = default;
};

// The drawings, all in black, with coordinates from the top-left corner, x to the
// right and y downwards. A box's corners are included; a text's position is its
// top-left corner.
struct LineDrawing {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const LineDrawing&) const = default;
};

struct BoxDrawing {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool filled = false;
  bool operator==(const BoxDrawing&) const = default;
};

struct PointDrawing {
  double x = 0, y = 0;
  bool operator==(const PointDrawing&) const = default;
};

struct CircleDrawing {
  double x = 0, y = 0, radius = 0;
  bool operator==(const CircleDrawing&) const = default;
};

struct TextDrawing {
  double x = 0, y = 0;
  TextFont font;
  std::string text;
  bool operator==(const TextDrawing&) const = default;
};

using Drawing = std::variant<LineDrawing, BoxDrawing, PointDrawing, CircleDrawing, TextDrawing>;

struct Picture {
  double width = 0;  // pixels
  double height = 0;
  std::vector<Drawing> drawings;  // in drawing order; later ones lie on top
  bool operator==(const Picture&) const = default;
};

// The picture's drawings as they stand when the picture is painted with its
// top-left corner at (x, y) and stretched to `width` by `height`, all in pixels:
// coordinates moved and scaled, a circle's radius with the width, a text's font
// size with the height. A picture with no area has none.
std::vector<Drawing> PlacedDrawings(const Picture& picture, double x, double y, double width,
                                    double height);

// Saves pictures as bitmap files. The desktop supplies one that draws the texts
// in their fonts.
class PictureRenderer {
 public:
  virtual ~PictureRenderer() = default;
  // Writes the picture as a Windows bitmap (BMP) at its size, replacing the file;
  // a write that found no room left is RuntimeError::DiskFull.
  virtual void SaveBitmap(const Picture& picture, const std::filesystem::path& file) = 0;
};

// Installs the renderer SavePicture uses and returns the one installed before;
// nullptr puts the headless renderer back. The renderer is not owned.
PictureRenderer* SetPictureRenderer(PictureRenderer* renderer);

// Saves the picture under a path as the system writes it (backslashes, drive
// letters), replacing an existing file in one step: the renderer writes a
// temporary copy beside it, which replaces the file only when whole, so a
// failed save leaves the earlier file as it was and no copy behind. A missing
// folder is error 76, a file that cannot be written error 75, a full disk error
// 75 naming the file (RuntimeError::DiskFull). Without a desktop renderer the headless one writes
// a 24-bit bitmap of the lines, boxes, points and circles on white, leaving the
// texts out: it has no fonts to draw them with.
void SavePicture(const Picture& picture, const std::string& path);

}  // namespace platform
