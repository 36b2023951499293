/*
 * Paints the controls from state their setters store: each setter keeps its values and calls
 * update, and each paintEvent draws only from those fields. The panel, and the picture box when
 * bordered, share one bevel routine, painted last so it lies over the contents.
 */
#include "gui/painted_widgets.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "gui/drawing_painter.h"
#include "gui/picture_painter.h"

namespace kelvorin::gui {
namespace {

constexpr int kBevelWidth = 1;

void DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel, const QPalette& palette)
{
    if (bevel == Bevel::None) return;
    const bool sunken = bevel == Bevel::Sunken;
    // Raised lights the top and left and darkens the rest; sunken swaps them.
    const QColor topLeft = sunken ? palette.color(QPalette::Dark) : palette.color(QPalette::Light);
    const QColor bottomRight = sunken ? palette.color(QPalette::Light) : palette.color(QPalette::Dark);
    // Shrunk by one so the right and bottom lines fall on the widget's last pixels rather than
    // outside it.
    const QRect r = rect.adjusted(0, 0, -1, -1);
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

PanelWidget::PanelWidget(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void PanelWidget::SetCaption(const QString& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void PanelWidget::SetBevel(Bevel bevel)
{
    bevel_ = bevel;
    update();
}

void PanelWidget::SetFlood(bool shown, int percent, const QColor& color)
{
    flood_shown_ = shown;
    // A percentage of 150 shows as 100, so the bar never outgrows the inside.
    flood_percent_ = std::clamp(percent, 0, 100);
    flood_color_ = color;
    update();
}

QRect PanelWidget::Inside() const
{
    // The one-pixel bevel is kept clear of the flood bar and the text.
    const int inset = bevel_ == Bevel::None ? 0 : kBevelWidth;
    return rect().adjusted(inset, inset, -inset, -inset);
}

QString PanelWidget::ShownText() const
{
    // A flood bar without a caption shows its percentage.
    if (caption_.isEmpty() && flood_shown_) return QStringLiteral("%1%").arg(flood_percent_);
    return caption_;
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = Inside();
    const QString text = ShownText();
    constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
    QRect bar;
    if (flood_shown_) {
        // For an inside 201 pixels wide at 50% the bar is lround(100.5), 101 pixels.
        bar = QRect(inside.left(), inside.top(),
                    static_cast<int>(std::lround(inside.width() * flood_percent_ / 100.0)), inside.height());
        painter.fillRect(bar, flood_color_);
    }
    painter.setPen(palette().color(flood_shown_ ? QPalette::Text : QPalette::WindowText));
    // Drawn once in the normal colour, then again in white clipped to the bar, so a caption
    // crossing the bar's end changes colour there.
    painter.drawText(inside, kFlags, text);
    // Empty when the flood is not shown or stands at 0%, which skips the white pass.
    if (!bar.isEmpty()) {
        // Over the bar the text shows in white, as on the classic panel.
        painter.save();
        painter.setClipRect(bar);
        painter.setPen(Qt::white);
        painter.drawText(inside, kFlags, text);
        painter.restore();
    }
    DrawBevel(painter, rect(), bevel_, palette());
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to the widgets below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::SetLine(const QLineF& line, double width, const QColor& color)
{
    line_ = line;
    width_ = width;
    color_ = color;
    update();
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // At least one pixel wide; flat caps end the stroke at the two points.
    QPen pen(color_, std::max(1.0, width_));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(line_);
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::SetShape(ShapeOutline outline, double width, const QColor& color, std::optional<QColor> fill)
{
    outline_ = outline;
    width_ = width;
    color_ = color;
    fill_ = fill;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Rectangles and squares stay unsmoothed, with crisp edges; the curved outlines are
    // antialiased.
    painter.setRenderHint(QPainter::Antialiasing, outline_ != ShapeOutline::Rectangle && outline_ != ShapeOutline::Square);
    const double pen = std::max(1.0, width_);
    painter.setPen(QPen(color_, pen));
    painter.setBrush(fill_ ? QBrush(*fill_) : QBrush(Qt::NoBrush));
    // Inset by half the pen so the whole stroke lies within the widget.
    QRectF box = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (outline_ == ShapeOutline::Square || outline_ == ShapeOutline::Circle) {
        const double side = std::min(box.width(), box.height());
        // Square and circle use a centred square of the smaller side.
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    switch (outline_) {
    case ShapeOutline::Oval:
    case ShapeOutline::Circle:
        painter.drawEllipse(box);
        break;
    case ShapeOutline::RoundedRectangle:
        // Corner radii are an eighth of the box's width and height.
        painter.drawRoundedRect(box, box.width() / 8, box.height() / 8);
        break;
    default:
        painter.drawRect(box);
        break;
    }
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {}

void PictureWidget::SetPicture(std::string name)
{
    picture_ = std::move(name);
    update();
}

void PictureWidget::SetDrawing(forms::Drawing drawing)
{
    // An equal drawing skips the repaint.
    if (drawing == drawing_) return;
    drawing_ = std::move(drawing);
    update();
}

void PictureWidget::SetBordered(bool bordered)
{
    bordered_ = bordered;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = bordered_ ? rect().adjusted(2, 2, -2, -2) : rect();
    PaintPicture(painter, inside, picture_);
    // The drawing goes over the named picture.
    PaintDrawing(painter, inside, drawing_);
    if (bordered_) DrawBevel(painter, rect(), Bevel::Sunken, palette());
}

}  // namespace kelvorin::gui
