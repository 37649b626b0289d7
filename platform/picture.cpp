// Placing a picture's drawings on another surface, and saving pictures: the path
// is turned into this machine's and handed to the installed renderer; the
// headless renderer rasterises the shapes into a bitmap.
#include "platform/picture.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {
namespace {

// A white canvas of 24-bit pixels that shapes are drawn on in black.
class Canvas {
 public:
  // Holds one flag per pixel, row after row from the top: pixel (x, y) is at y * width + x, and
  // true means white.
  Canvas(int width, int height)
      : width_(width), height_(height), white_(static_cast<std::size_t>(width * height), true) {}

  // Points outside the canvas are dropped, which lets the other shapes run over its edges without
  // clipping of their own.
  void Point(long x, long y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      white_[static_cast<std::size_t>(y * width_ + x)] = false;
    }
  }

  // Bresenham's line, both ends included.
  void Line(long x1, long y1, long x2, long y2) {
    const long dx = std::labs(x2 - x1);
    const long dy = -std::labs(y2 - y1);
    const long stepX = x1 < x2 ? 1 : -1;
    const long stepY = y1 < y2 ? 1 : -1;
    long error = dx + dy;
    for (;;) {
      Point(x1, y1);
      if (x1 == x2 && y1 == y2) {
        return;
      }
      if (2 * error >= dy) {
        error += dy;
        x1 += stepX;
      }
      if (2 * error <= dx) {
        error += dx;
        y1 += stepY;
      }
    }
  }

  // The corners may come in any order and both belong to the box. The filled form draws one
  // horizontal line per row, from the smaller y to the larger.
  void Box(long x1, long y1, long x2, long y2, bool filled) {
    if (!filled) {
      Line(x1, y1, x2, y1);
      Line(x2, y1, x2, y2);
      Line(x2, y2, x1, y2);
      Line(x1, y2, x1, y1);
      return;
    }
    for (long y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
      Line(x1, y, x2, y);
    }
  }

  // The midpoint circle: the eight symmetric points of each step.
  void Circle(long cx, long cy, long radius) {
    // Walks one eighth of the circle until x falls below y. Radius 3 visits (3,0), (3,1) and
    // (2,2), mirrored by the loop below; radius 0 marks the centre alone, and a negative radius
    // draws nothing.
    long x = radius;
    long y = 0;
    long error = 1 - radius;
    while (x >= y) {
      for (auto [px, py] :
           {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}}) {
        Point(cx + px, cy + py);
      }
      ++y;
      if (error < 0) {
        error += 2 * y + 1;
      } else {
        --x;
        error += 2 * (y - x) + 1;
      }
    }
  }

  // The bitmap file: headers, then the rows bottom-up, each padded to 4 bytes.
  std::string Bitmap() const {
    // Rounds the three bytes per pixel up to a multiple of 4: a width of 5 needs 15 bytes and gets
    // 16.
    const std::uint32_t rowSize = (3 * static_cast<std::uint32_t>(width_) + 3) & ~3u;
    const std::uint32_t dataSize = rowSize * static_cast<std::uint32_t>(height_);
    std::string file;
    // Writes the lowest byte first, as the format requires, whatever the byte order of the
    // machine.
    auto put = [&file](std::uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) {
        file.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
      }
    };
    file += "BM";
    // The pixel rows start after 54 bytes of headers, 14 for the file and 40 for the image. The
    // fields that follow must keep their order and sizes, or that offset no longer holds.
    put(54 + dataSize, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width_), 4);
    put(static_cast<std::uint32_t>(height_), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(dataSize, 4);
    put(3780, 4);  // 96 pixels per inch
    put(3780, 4);
    put(0, 4);
    put(0, 4);
    // A positive height in the header means the bottom row comes first, so the canvas is read from
    // its last row upwards.
    for (int y = height_ - 1; y >= 0; --y) {
      for (int x = 0; x < width_; ++x) {
        const char shade = white_[static_cast<std::size_t>(y * width_ + x)] ? '\xFF' : '\0';
        // Black and white have three equal bytes, so the order of the colour channels does not
        // matter.
        file.append(3, shade);
      }
      file.append(rowSize - 3 * static_cast<std::uint32_t>(width_), '\0');
    }
    return file;
  }

 private:
  int width_;
  int height_;
  std::vector<bool> white_;
};

// Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3 and -0.5 becomes -1, which is
// off the canvas.
long Pixel(double coordinate) {
  return std::lround(coordinate);
}

// Draws the shapes in their stored order at one pixel per picture unit. A text drawing matches
// none of the branches and leaves no mark.
class HeadlessRenderer : public PictureRenderer {
 public:
  void SaveBitmap(const Picture& picture, const std::filesystem::path& file) override {
    Canvas canvas(static_cast<int>(Pixel(picture.width)), static_cast<int>(Pixel(picture.height)));
    for (const Drawing& drawing : picture.drawings) {
      if (const auto* line = std::get_if<LineDrawing>(&drawing)) {
        canvas.Line(Pixel(line->x1), Pixel(line->y1), Pixel(line->x2), Pixel(line->y2));
      } else if (const auto* box = std::get_if<BoxDrawing>(&drawing)) {
        canvas.Box(Pixel(box->x1), Pixel(box->y1), Pixel(box->x2), Pixel(box->y2), box->filled);
      } else if (const auto* point = std::get_if<PointDrawing>(&drawing)) {
        canvas.Point(Pixel(point->x), Pixel(point->y));
      } else if (const auto* circle = std::get_if<CircleDrawing>(&drawing)) {
        canvas.Circle(Pixel(circle->x), Pixel(circle->y), Pixel(circle->radius));
      }
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << canvas.Bitmap();
    // Closing flushes the buffer, so a write that fails only then is still caught by the single
    // test below, which also covers a failed open.
    out.close();
    if (!out) {
      if (NoRoomLeft(errno))
        throw RuntimeError::DiskFull(file.string());
      const bool folderExists = std::filesystem::is_directory(file.parent_path());
      throw RuntimeError(folderExists ? err::kPathFileAccess : err::kPathNotFound,
                         folderExists ? "Path/File access error" : "Path not found");
    }
  }
};

HeadlessRenderer headlessRenderer;
// Not owned: an installed renderer must outlive its use here. It is never null, as
// SetPictureRenderer falls back to the headless one.
PictureRenderer* currentRenderer = &headlessRenderer;

}  // namespace

std::vector<Drawing> PlacedDrawings(const Picture& picture, double x, double y, double width,
                                    double height) {
  // Guards the divisions below; a picture without area places nothing.
  if (picture.width <= 0 || picture.height <= 0)
    return {};
  const double scaleX = width / picture.width;
  const double scaleY = height / picture.height;
  auto placeX = [&](double at) { return x + at * scaleX; };
  auto placeY = [&](double at) { return y + at * scaleY; };
  std::vector<Drawing> placed;
  // Each drawing is copied, so the source picture keeps its own coordinates. With a 100 by 50
  // picture placed at (10, 20) in 200 by 100, both scales are 2 and a point at (5, 5) lands on
  // (20, 30).
  for (Drawing drawing : picture.drawings) {
    std::visit(
        [&](auto& shape) {
          using Shape = std::decay_t<decltype(shape)>;
          if constexpr (std::is_same_v<Shape, LineDrawing> || std::is_same_v<Shape, BoxDrawing>) {
            shape.x1 = placeX(shape.x1);
            shape.y1 = placeY(shape.y1);
            shape.x2 = placeX(shape.x2);
            shape.y2 = placeY(shape.y2);
          } else {
            shape.x = placeX(shape.x);
            shape.y = placeY(shape.y);
            // A circle has a single radius, so it stays round under unequal scales and follows the
            // width; text size follows the height.
            if constexpr (std::is_same_v<Shape, CircleDrawing>)
              shape.radius *= scaleX;
            if constexpr (std::is_same_v<Shape, TextDrawing>)
              shape.font.size *= scaleY;
          }
        },
        drawing);
    placed.push_back(std::move(drawing));
  }
  return placed;
}

PictureRenderer* SetPictureRenderer(PictureRenderer* renderer) {
  PictureRenderer* previous = std::exchange(currentRenderer, renderer);
  if (currentRenderer == nullptr) {
    currentRenderer = &headlessRenderer;
  }
  // The built-in renderer is reported as null, and null installs it again, so a caller can restore
  // the earlier state by passing the result back.
  return previous == &headlessRenderer ? nullptr : previous;
}

void SavePicture(const Picture& picture, const std::string& path) {
  if (!std::filesystem::is_directory(LinuxPath(path).parent_path()))
    throw RuntimeError(err::kPathNotFound, "Path not found");
  const std::string temporary = CreateTemporaryFile(path);
  try {
    // Rendering goes to the temporary file first, so a drawing or write error comes before the
    // target is replaced.
    currentRenderer->SaveBitmap(picture, LinuxPath(temporary));
    ReplaceFile(temporary, path);
  } catch (const RuntimeError& error) {
    std::error_code ignored;
    // A failure to remove the temporary file is ignored so that it cannot hide the error being
    // handled.
    std::filesystem::remove(LinuxPath(temporary), ignored);
    // The error may name the temporary file, which the caller never asked for, so it is raised
    // again with the requested path.
    if (!error.DiskFullFile().empty())
      throw RuntimeError::DiskFull(LinuxPath(path).string());
    throw;
  }
}

}  // namespace platform
