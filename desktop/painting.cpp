// Lines, boxes, points, circles and texts painted as the headless renderer lays
// them out: a box includes both corners, a text stands on its top-left corner.
#include "desktop/painting.h"

#include <QFontMetricsF>

#include <type_traits>

#include "desktop/fonts.h"
#include "desktop/qt_text.h"

namespace desktop {

// Paints a single drawing by the shape its variant holds, while PaintPicture maps a whole picture
// onto a rectangle and calls it for each drawing in order, so later ones cover earlier ones. Both
// save and restore the painter, leaving the caller's pen, font and transform unchanged.
void Paint(QPainter& painter, const platform::Drawing& drawing, double unitsPerPoint) {
  painter.save();
  // A pen of width 0 is cosmetic: lines stay one device pixel wide at any scale.
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  std::visit(
      [&](const auto& shape) {
        using Shape = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Shape, platform::LineDrawing>) {
          painter.drawLine(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2));
        } else if constexpr (std::is_same_v<Shape, platform::BoxDrawing>) {
          // The corners may come in any order: (10, 10) and (4, 2) give a box at (4, 2), 6 wide
          // and 8 high.
          const QRectF box =
              QRectF(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2)).normalized();
          if (shape.filled)
            painter.fillRect(box, Qt::black);
          else
            painter.drawRect(box);
        } else if constexpr (std::is_same_v<Shape, platform::PointDrawing>) {
          painter.drawPoint(QPointF(shape.x, shape.y));
        } else if constexpr (std::is_same_v<Shape, platform::CircleDrawing>) {
          painter.drawEllipse(QPointF(shape.x, shape.y), shape.radius, shape.radius);
        } else {
          const QFont font = DrawingFont(shape.font, unitsPerPoint);
          painter.setFont(font);
          // drawText places the baseline, so the ascent is added: a top of 100 with an ascent of
          // 12 puts it at 112.
          painter.drawText(QPointF(shape.x, shape.y + QFontMetricsF(font).ascent()), Q(shape.text));
        }
      },
      drawing);
  painter.restore();
}

void PaintPicture(QPainter& painter, const platform::Picture& picture, double x, double y,
                  double width, double height) {
  // The size divides below, so an empty picture paints nothing.
  if (picture.width <= 0 || picture.height <= 0)
    return;
  painter.save();
  // Moving before scaling keeps x and y in the caller's units.
  painter.translate(x, y);
  painter.scale(width / picture.width, height / picture.height);
  for (const platform::Drawing& drawing : picture.drawings)
    Paint(painter, drawing, kPixelsPerPoint);
  painter.restore();
}

}  // namespace desktop
