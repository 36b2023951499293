/*
 * Turns a forms::Control's model properties into the look of its Qt widget. Each exported Sync
 * function writes one aspect onto the widget, and geometry goes from twips to pixels through the
 * TwipsScale. Each one picks its path by the widget's class or the control's kind, and painted
 * widgets (lines, shapes, panels, pictures) get their own setters. The private helpers share the
 * alignment mapping, the fore colour fallback and the background fill rule. SyncStyle casts the
 * widget statically by kind, so it needs the widget that CreateControlWidget made for that kind.
 */
#include "gui/control_look.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "gui/painted_widgets.h"
#include "gui/picture_painter.h"
#include "gui/qt_style.h"

namespace kelvorin::gui {
namespace {

using forms::ControlKind;

// Flood bar colour used when the control has no ForeColor; see SyncFlood.
const QColor kDefaultFlood(0, 0, 128);

// Maps the model's horizontal alignment to Qt's; any value other than Right or Center, Left
// included, aligns left.
Qt::Alignment Horizontal(forms::Alignment alignment)
{
    switch (alignment) {
    case forms::Alignment::Right: return Qt::AlignRight;
    case forms::Alignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// The control's ForeColor when it has one, else the caller's fallback: black for lines and shapes,
// navy for the flood bar.
QColor ForeOr(const forms::Control& control, const QColor& fallback)
{
    return control.ForeColor() ? ToQColor(*control.ForeColor()) : fallback;
}

// Lines: the widget spans the line's box, widened by the pen.
void SyncLine(LineWidget& line, const forms::Control& control, const TwipsScale& scale)
{
    const QPoint a(scale.ToPixels(control.X1()), scale.ToPixels(control.Y1()));
    const QPoint b(scale.ToPixels(control.X2()), scale.ToPixels(control.Y2()));
    // The pen is never thinner than one pixel, even for a zero or negative BorderWidth.
    const double width = std::max(1.0f, control.BorderWidth());
    // The pad keeps a thick pen inside the widget. Width 3 gives ceil(1.5)+1 = 3 pixels on each
    // side, so ends at (10,20) and (50,5) give the box (7,2) to (53,23) and the line (3,18) to
    // (43,3) in widget coordinates.
    const int pad = static_cast<int>(std::ceil(width / 2)) + 1;
    const QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
    line.setGeometry(box);
    line.SetLine(QLineF(a - box.topLeft(), b - box.topLeft()), width, ForeOr(control, Qt::black));
}

void SyncShape(ShapeWidget& shape, const forms::Control& control)
{
    std::optional<QColor> fill;
    // A shape gets a fill colour only when it has a BackColor and is not transparent; otherwise
    // fill stays empty.
    if (control.BackColor() && !control.Transparent()) fill = ToQColor(*control.BackColor());
    // The cast needs the model's shape numbers to line up with ShapeOutline's values.
    shape.SetShape(static_cast<ShapeOutline>(control.Shape()), control.BorderWidth(), ForeOr(control, Qt::black),
                   fill);
}

void SyncButtonPicture(QPushButton& button, const forms::Control& control)
{
    if (control.PictureName().empty()) {
        button.setIcon(QIcon());
        return;
    }
    // The small picture buttons explain the control beside them: any
    // picture the program does not draw shows as the quick-tip mark.
    const int side = std::max(8, std::min(button.width(), button.height()));
    QPixmap pixmap = PicturePixmap(control.PictureName(), side, side);
    if (pixmap.isNull()) pixmap = PicturePixmap(kQuickTipPicture, side, side);
    button.setIcon(QIcon(pixmap));
}

// Whether Qt paints the widget's background: labels and pictures unless transparent, frames and
// panels always, options and check boxes only with their own BackColor, any other kind never.
bool FillsBack(const forms::Control& control)
{
    switch (control.Kind()) {
    case ControlKind::Label:
    case ControlKind::Picture: return !control.Transparent();
    case ControlKind::Frame:
    case ControlKind::Panel: return true;
    case ControlKind::Option:
    case ControlKind::CheckBox: return control.BackColor().has_value();
    default: return false;
    }
}

void SyncTextBoxStyle(QWidget& widget, const forms::Control& control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        // Text stays vertically centred; only the horizontal part comes from the model. Locked
        // makes the box read-only, though it can still take focus.
        edit->setAlignment(Horizontal(control.Align()) | Qt::AlignVCenter);
        edit->setReadOnly(control.Locked());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget)) {
        const auto bars = control.ScrollBarsShown();
        const bool vertical = bars == forms::ScrollBars::Vertical || bars == forms::ScrollBars::Both;
        const bool horizontal = bars == forms::ScrollBars::Horizontal || bars == forms::ScrollBars::Both;
        plain->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        plain->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Without a horizontal bar the classic box wraps its lines.
        plain->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        plain->setReadOnly(control.Locked());
    }
}

}  // namespace

void SyncFlood(PanelWidget& panel, const forms::Control& control)
{
    panel.SetFlood(control.ShowsFlood(), control.FloodPercent(), ForeOr(control, kDefaultFlood));
}

void SyncGeometry(QWidget& widget, const forms::Control& control, const TwipsScale& scale)
{
    if (auto* line = dynamic_cast<LineWidget*>(&widget)) {
        SyncLine(*line, control, scale);
        return;
    }
    // Negative widths and heights from the model are clamped to 0 before scaling.
    const QRect rect = scale.ToRect(control.Left(), control.Top(), std::max(0.0f, control.Width()),
                                    std::max(0.0f, control.Height()));
    widget.setGeometry(rect);
    if (auto* button = qobject_cast<QPushButton*>(&widget); button != nullptr && !control.PictureName().empty()) {
        // A picture button's icon is 6 pixels smaller than its shorter side, leaving room for the
        // button's edge: 30 by 24 gives an 18 by 18 icon.
        const int side = std::max(0, std::min(rect.width(), rect.height()) - 6);
        button->setIconSize(QSize(side, side));
    }
}

void SyncPicture(QWidget& widget, const forms::Control& control)
{
    // A picture widget takes both its named picture and any program drawing; a button shows only
    // the named picture, as its icon.
    if (auto* picture = dynamic_cast<PictureWidget*>(&widget)) {
        picture->SetPicture(control.PictureName());
        picture->SetDrawing(control.GetDrawing());
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) SyncButtonPicture(*button, control);
}

void SyncColors(QWidget& widget, const forms::Control& control)
{
    ApplyColors(widget, control);
    // Set after ApplyColors, so FillsBack has the last word on the fill whatever ApplyColors did.
    widget.setAutoFillBackground(FillsBack(control));
    // A line keeps the end points SyncLine placed and only takes the new width and colour.
    if (auto* line = dynamic_cast<LineWidget*>(&widget)) line->SetLine(line->Line(), control.BorderWidth(), ForeOr(control, Qt::black));
    if (auto* shape = dynamic_cast<ShapeWidget*>(&widget)) SyncShape(*shape, control);
    if (auto* panel = dynamic_cast<PanelWidget*>(&widget)) SyncFlood(*panel, control);
}

void SyncStyle(QWidget& widget, const forms::Control& control, const TwipsScale& scale)
{
    switch (control.Kind()) {
    case ControlKind::Label: {
        auto& label = static_cast<QLabel&>(widget);
        label.setAlignment(Horizontal(control.Align()) | Qt::AlignTop);
        // BorderStyle 1 draws a sunken one-pixel panel; any other value leaves the label unframed.
        label.setFrameStyle(control.BorderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        label.setLineWidth(1);
        label.setAutoFillBackground(FillsBack(control));
        break;
    }
    case ControlKind::TextBox: SyncTextBoxStyle(widget, control); break;
    case ControlKind::Panel:
        // BorderStyle 1 is sunken, 0 raised, and any other value flat.
        static_cast<PanelWidget&>(widget).SetBevel(control.BorderStyle() == 1   ? Bevel::Sunken
                                                   : control.BorderStyle() == 0 ? Bevel::Raised
                                                                                : Bevel::None);
        break;
    case ControlKind::Picture:
    case ControlKind::Image:
        static_cast<PictureWidget&>(widget).SetBordered(control.BorderStyle() == 1);
        widget.setAutoFillBackground(FillsBack(control));
        break;
    case ControlKind::Line: SyncLine(static_cast<LineWidget&>(widget), control, scale); break;
    case ControlKind::Shape: SyncShape(static_cast<ShapeWidget&>(widget), control); break;
    default: break;
    }
}

void SyncFocusPolicy(QWidget& widget, const forms::Control& control)
{
    // Kinds that can't take focus keep the policy they were created with, which is NoFocus for the
    // drawn ones.
    if (!forms::CanTakeFocus(control.Kind())) return;
    // A control out of the tab order still takes the focus when clicked.
    widget.setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace kelvorin::gui
