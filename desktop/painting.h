// Drawings of the system's pictures and printed pages painted with a QPainter,
// in black, in the painter's units.
#pragma once

#include <QPainter>

#include "platform/picture.h"

namespace desktop {

// Paints one drawing. `unitsPerPoint` sizes the fonts of texts: 20 where the
// painter's units are twips, 4/3 where they are screen pixels.
void Paint(QPainter& painter, const platform::Drawing& drawing, double unitsPerPoint);

// Screen pixels per point: the unit of a picture's own drawings.
inline constexpr double kPixelsPerPoint = 96.0 / 72.0;

// Paints a picture's drawings into the rectangle (x, y, width, height) of the
// painter's units, stretched from the picture's own size in pixels, texts too.
void PaintPicture(QPainter& painter, const platform::Picture& picture, double x, double y,
                  double width, double height);

}  // namespace desktop
