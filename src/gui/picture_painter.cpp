/*
 * Draws the two built-in pictures with a painter, each routine saving and restoring the painter's
 * state around its own settings, and PaintPicture picks the routine by name. PicturePixmap runs
 * the same drawing on a transparent pixmap of the asked size.
 */
#include "gui/picture_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace kelvorin::gui {
namespace {

const QColor kNavy(0, 0, 128);

// A square of the area's smaller side, centred.
QRectF Square(const QRectF& area)
{
    const double side = std::min(area.width(), area.height());
    return QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
}

QPainterPath ISection(const QRectF& box)
{
    // Each flange is a fifth of the height and the web 42% of the width, centred: a 100 by 100 box
    // gets 20-pixel flanges and a web from x 29 to 71.
    const double flange = box.height() * 0.2;
    const double web = box.width() * 0.42;
    const double webLeft = box.center().x() - web / 2;
    QPainterPath path;
    path.addRect(box.left(), box.top(), box.width(), flange);
    path.addRect(webLeft, box.top() + flange, web, box.height() - 2 * flange);
    path.addRect(box.left(), box.bottom() - flange, box.width(), flange);
    // Merges the overlapping rectangles into one outline, so the pen draws no seams between flange
    // and web.
    return path.simplified();
}

void PaintLogo(QPainter& painter, const QRectF& area)
{
    const QRectF square = Square(area);
    // Inset 8% at the sides and 6% at the top and bottom of the centred square.
    const QRectF box = square.adjusted(square.width() * 0.08, square.height() * 0.06, -square.width() * 0.08,
                                       -square.height() * 0.06);
    QLinearGradient steel(box.topLeft(), box.bottomRight());
    steel.setColorAt(0, QColor(40, 80, 180));
    steel.setColorAt(1, kNavy);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 80), std::max(1.0, square.width() / 60)));
    painter.setBrush(steel);
    painter.drawPath(ISection(box));

    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    // Half the box height, never under 6 pixels.
    font.setPixelSize(std::max(6, static_cast<int>(box.height() * 0.5)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("K"));
    painter.restore();
}

void PaintQuickTipMark(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setBold(true);
    // Four fifths of the area's smaller side, at least 6 pixels.
    font.setPixelSize(std::max(6, static_cast<int>(std::min(area.width(), area.height()) * 0.8)));
    painter.setFont(font);
    painter.setPen(kNavy);
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("?"));
    painter.restore();
}

}  // namespace

bool PaintPicture(QPainter& painter, const QRectF& area, std::string_view name)
{
    if (name == kLogoPicture) {
        PaintLogo(painter, area);
        return true;
    }
    if (name == kQuickTipPicture) {
        PaintQuickTipMark(painter, area);
        return true;
    }
    return false;
}

QPixmap PicturePixmap(std::string_view name, int width, int height)
{
    // A zero or negative size gives a null pixmap before any painting.
    if (width <= 0 || height <= 0) return {};
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (!PaintPicture(painter, QRectF(0, 0, width, height), name)) return {};
    return pixmap;
}

}  // namespace kelvorin::gui
