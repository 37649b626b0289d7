// The fonts the system names (the original's Windows fonts) drawn with the fonts of
// this machine: "Courier New" with the metric-compatible Liberation Mono, so that
// fixed-pitch lines keep their widths on screen, on paper and in pictures.
#pragma once

#include <QFont>

#include <string>

#include "platform/control.h"
#include "platform/picture.h"

namespace desktop {

// The family of this machine that stands for a font name of the system.
QString FamilyFor(const std::string& name);

// Whether the system's font name is a fixed-pitch font.
bool IsFixedPitch(const std::string& name);

// The font of a control, sized relative to `base` (the desktop's own font stands
// for the original's default of 8.25 points) so that windows follow the desktop.
QFont ControlFont(const platform::Font& font, const QFont& base);

// The height of a line of text, centred as views centre it, with Polish capitals
// whole: their accents ("Ś", "Ż") may reach above the font's own ascent.
int FullLineHeight(const QFont& font);

// The font of printed or painted text, with its size in drawing units: a
// painter whose units are twips takes 20 units per point.
QFont DrawingFont(const platform::TextFont& font, double unitsPerPoint);

}  // namespace desktop
