/*
 * Paints a forms::Drawing into a widget rectangle, scaling x and y separately so the drawing's
 * extent fills the area. Boxes and lines use a one-pixel black pen. Texts take a pixel size scaled
 * by the smaller of the two factors. The painter's state is saved before and restored after.
 */
#include "gui/drawing_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace kelvorin::gui {

namespace {

constexpr double kTwipsPerPoint = 20;

}  // namespace

bool PaintDrawing(QPainter& painter, const QRectF& area, const forms::Drawing& drawing)
{
    if (drawing.width <= 0 || drawing.height <= 0 || area.isEmpty()) return false;
    const double sx = area.width() / drawing.width;
    const double sy = area.height() / drawing.height;
    const auto at = [&](double x, double y) { return QPointF(area.left() + x * sx, area.top() + y * sy); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    for (const auto& box : drawing.boxes) {
        const QRectF r(at(box.left, box.top), at(box.left + box.width, box.top + box.height));
        if (box.filled) painter.fillRect(r, Qt::black);
        else painter.drawRect(r);
    }
    for (const auto& line : drawing.lines) painter.drawLine(at(line.x1, line.y1), at(line.x2, line.y2));

    QFont font = painter.font();
    // text_points times 20 twips per point, times the smaller scale: 10 points at scales 0.05 and
    // 0.06 give 10 pixels, and never fewer than 1.
    font.setPixelSize(std::max(1, qRound(drawing.text_points * kTwipsPerPoint * std::min(sx, sy))));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const auto& text : drawing.texts) {
        const QPointF corner = at(text.left, text.top);
        // drawText places the baseline, so moving down one ascent puts the text's top at its given
        // point.
        painter.drawText(QPointF(corner.x(), corner.y() + metrics.ascent()), QString::fromStdString(text.text));
    }
    painter.restore();
    return true;
}

}  // namespace kelvorin::gui
