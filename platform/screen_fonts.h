// The sizes of texts drawn on the screen, in pixels: a drawing surface moves its
// drawing position by them. The desktop supplies the metrics of its real fonts;
// headless, a fixed-pitch estimate stands in.
#pragma once

#include <string_view>

#include "platform/picture.h"

namespace platform {

class ScreenFonts {
 public:
  virtual ~ScreenFonts() = default;
  virtual double TextWidth(const TextFont& font, std::string_view text) = 0;
  virtual double TextHeight(const TextFont& font) = 0;  // the height of one line
};

// Installs the metrics the surfaces measure with and returns the ones installed
// before; nullptr puts the headless estimate back: every character 0.6 of the
// font size wide and a line 1.15 of it high. The metrics are not owned.
ScreenFonts* SetScreenFonts(ScreenFonts* fonts);

// The installed metrics.
ScreenFonts& CurrentScreenFonts();

}  // namespace platform
