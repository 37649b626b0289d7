// Font names of the system mapped to the fonts of this machine.
#include "desktop/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "desktop/qt_text.h"
#include "platform/text.h"

namespace desktop {
namespace {

// The divisor in ControlFont: with a base font of 10 points, a control font of 16.5 comes out at
// 20.
constexpr double kDefaultControlPoints = 8.25;

struct Substitute {
  std::string_view name;  // in capitals
  const char* family;
};

// Names match whole, so the order of entries does not matter and "Arial Black" is not taken for
// "ARIAL". A further entry needs the array's size raised.
constexpr std::array<Substitute, 10> kSubstitutes = {{
    {"COURIER NEW", "Liberation Mono"},
    {"COURIER", "Liberation Mono"},
    {"LUCIDA CONSOLE", "Liberation Mono"},
    {"CONSOLAS", "Liberation Mono"},
    {"FIXEDSYS", "Liberation Mono"},
    {"TERMINAL", "Liberation Mono"},
    {"ARIAL", "Liberation Sans"},
    {"MS SANS SERIF", "Liberation Sans"},
    {"TIMES NEW ROMAN", "Liberation Serif"},
    {"MS SERIF", "Liberation Serif"},
}};

// Ignores case. The result points into the constant table, so it stays valid; nullptr means the
// name has no substitute.
const Substitute* SubstituteFor(const std::string& name) {
  const std::string key = platform::UCase(name);
  auto found = std::find_if(kSubstitutes.begin(), kSubstitutes.end(),
                            [&key](const Substitute& s) { return s.name == key; });
  return found == kSubstitutes.end() ? nullptr : &*found;
}

}  // namespace

QString FamilyFor(const std::string& name) {
  const Substitute* substitute = SubstituteFor(name);
  return substitute != nullptr ? QString(substitute->family) : Q(name);
}

// A substituted name is judged by its substitute, whether or not the named font is installed; the
// literal must match the table's spelling.
bool IsFixedPitch(const std::string& name) {
  const Substitute* substitute = SubstituteFor(name);
  if (substitute != nullptr)
    return std::string_view(substitute->family) == "Liberation Mono";
  return QFontDatabase::isFixedPitch(Q(name));
}

QFont ControlFont(const platform::Font& font, const QFont& base) {
  QFont qtFont = base;
  // This name keeps the base's own family; its table entry serves DrawingFont.
  if (platform::UCase(font.name) != "MS SANS SERIF") {
    qtFont.setFamily(FamilyFor(font.name));
    if (IsFixedPitch(font.name))
      qtFont.setStyleHint(QFont::Monospace);
  }
  // The base must be sized in points: for a font set in pixels Qt gives -1 here.
  qtFont.setPointSizeF(base.pointSizeF() * font.size / kDefaultControlPoints);
  qtFont.setBold(font.bold);
  qtFont.setItalic(font.italic);
  qtFont.setUnderline(font.underline);
  return qtFont;
}

int FullLineHeight(const QFont& font) {
  const QFontMetrics metrics(font);
  // The top is negative above the baseline: top -14 with ascent 12 gives an overshoot of 2. It is
  // added twice because centred text gets only half of the extra height above it.
  const int overshoot = std::max(
      0, -metrics.tightBoundingRect(QString::fromUtf8("ŚŻŹĆŃÓĘĄŁ")).top() - metrics.ascent());
  return metrics.height() + 2 * overshoot;
}

QFont DrawingFont(const platform::TextFont& font, double unitsPerPoint) {
  QFont qtFont(FamilyFor(font.name));
  if (IsFixedPitch(font.name))
    qtFont.setStyleHint(QFont::Monospace);
  // 8.25 points at 20 units make 165; the floor of 1 is there because Qt rejects a pixel size of
  // 0.
  qtFont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * unitsPerPoint))));
  qtFont.setBold(font.bold);
  qtFont.setItalic(font.italic);
  qtFont.setUnderline(font.underline);
  qtFont.setKerning(false);
  qtFont.setHintingPreference(QFont::PreferNoHinting);
  return qtFont;
}

}  // namespace desktop
