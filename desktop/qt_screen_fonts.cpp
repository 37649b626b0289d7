// Texts of pictures measured in screen pixels with the fonts painting.cpp draws
// them in.
#include "desktop/qt_screen_fonts.h"

#include <QFontMetricsF>

#include "desktop/fonts.h"
#include "desktop/painting.h"
#include "desktop/qt_text.h"

namespace desktop {

QtScreenFonts::QtScreenFonts() : previous_(platform::SetScreenFonts(this)) {}

QtScreenFonts::~QtScreenFonts() {
  platform::SetScreenFonts(previous_);
}

double QtScreenFonts::TextWidth(const platform::TextFont& font, std::string_view text) {
  return QFontMetricsF(DrawingFont(font, kPixelsPerPoint)).horizontalAdvance(Q(text));
}

double QtScreenFonts::TextHeight(const platform::TextFont& font) {
  return QFontMetricsF(DrawingFont(font, kPixelsPerPoint)).height();
}

}  // namespace desktop
