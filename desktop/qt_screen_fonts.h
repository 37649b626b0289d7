// The screen font metrics of the desktop: the drawing surfaces measure their
// texts with the fonts the desktop paints them in.
#pragma once

#include "platform/screen_fonts.h"

namespace desktop {

class QtScreenFonts : public platform::ScreenFonts {
 public:
  // Installs itself for its lifetime and puts the previous metrics back afterwards.
  QtScreenFonts();
  ~QtScreenFonts() override;
  QtScreenFonts(const QtScreenFonts&) = delete;
  QtScreenFonts& operator=(const QtScreenFonts&) = delete;

  double TextWidth(const platform::TextFont& font, std::string_view text) override;
  double TextHeight(const platform::TextFont& font) override;

 private:
  platform::ScreenFonts* previous_;
};

}  // namespace desktop
