// The installed screen font metrics and the headless estimate.
#include "platform/screen_fonts.h"

#include <utility>

#include "platform/text.h"

namespace platform {
namespace {

// Estimates text sizes from the font size alone and keeps the pointer to the metrics in use. At 96
// pixels to 72 points, a 9 point font is 12 pixels: 7.2 per character, 13.8 per line.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

class EstimatedFonts : public ScreenFonts {
 public:
  double TextWidth(const TextFont& font, std::string_view text) override {
    return 0.6 * font.size * kPixelsPerPoint * static_cast<double>(Len(text));
  }
  double TextHeight(const TextFont& font) override { return 1.15 * font.size * kPixelsPerPoint; }
};

EstimatedFonts estimatedFonts;
ScreenFonts* currentFonts = &estimatedFonts;

}  // namespace

ScreenFonts* SetScreenFonts(ScreenFonts* fonts) {
  ScreenFonts* previous = std::exchange(currentFonts, fonts == nullptr ? &estimatedFonts : fonts);
  // The estimate is reported as nullptr, so passing the result back in restores it.
  return previous == &estimatedFonts ? nullptr : previous;
}

ScreenFonts& CurrentScreenFonts() {
  return *currentFonts;
}

}  // namespace platform
