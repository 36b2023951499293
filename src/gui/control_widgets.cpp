/*
 * Builds the Qt widget for a control's kind. Kinds that can take the keyboard focus are tried
 * first, and the drawn kinds follow with NoFocus. Each widget is named after the control, with its
 * array index added, and carries no model properties until it is synced. WidgetFits tells the
 * caller when a control's widget must be built again.
 */
#include "gui/control_widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "gui/model_widgets.h"
#include "gui/painted_widgets.h"

namespace kelvorin::gui {
namespace {

using forms::ControlKind;

QWidget* CreateTextBox(const forms::Control& control, QWidget* parent)
{
    // A multi-line box lets Tab move to the next control instead of inserting a tab, and has no
    // undo, context menu or drops.
    if (control.MultiLine()) {
        auto* edit = new ModelPlainTextEdit(parent);
        edit->setUndoRedoEnabled(false);
        edit->setTabChangesFocus(true);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAcceptDrops(false);
        return edit;
    }
    auto* edit = new ModelLineEdit(parent);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
    // The single-line box neither takes dropped text nor drags its selection out.
    edit->setDragEnabled(false);
    return edit;
}

QWidget* CreateComboBox(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    // Typed text is never added as an item, so the list stays the model's.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QWidget* CreateLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Plain text, so markup in a caption shows as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QWidget* CreateButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // Not auto-default, so focusing the button does not make Enter press it.
    button->setAutoDefault(false);
    return button;
}

QWidget* CreateFocusable(const forms::Control& control, QWidget* parent)
{
    switch (control.Kind()) {
    case ControlKind::TextBox: return CreateTextBox(control, parent);
    case ControlKind::Button:
    case ControlKind::Button3D: return CreateButton(parent);
    case ControlKind::Option: return new ModelRadioButton(parent);
    case ControlKind::CheckBox: return new ModelCheckBox(parent);
    case ControlKind::ComboBox: return CreateComboBox(parent);
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    }
    // Other kinds get nothing here and go on to CreateDrawn, which may return null as well.
    default: return nullptr;
    }
}

QWidget* CreateDrawn(const forms::Control& control, QWidget* parent)
{
    switch (control.Kind()) {
    case ControlKind::Label: return CreateLabel(parent);
    case ControlKind::Frame: return new QGroupBox(parent);
    case ControlKind::Panel: return new PanelWidget(parent);
    case ControlKind::Picture:
    case ControlKind::Image: return new PictureWidget(parent);
    case ControlKind::Line: return new LineWidget(parent);
    case ControlKind::Shape: return new ShapeWidget(parent);
    default: return nullptr;
    }
}

}  // namespace

QWidget* CreateControlWidget(const forms::Control& control, QWidget* parent)
{
    QWidget* widget = CreateFocusable(control, parent);
    if (widget == nullptr) {
        widget = CreateDrawn(control, parent);
        if (widget != nullptr) widget->setFocusPolicy(Qt::NoFocus);
    }
    if (widget != nullptr) {
        QString name = QString::fromStdString(control.Name());
        // A member of a control array is named with its index, as Name(3).
        if (control.InArray()) name += QStringLiteral("(%1)").arg(control.Index());
        widget->setObjectName(name);
    }
    return widget;
}

bool WidgetFits(const QWidget& widget, const forms::Control& control)
{
    if (control.Kind() != ControlKind::TextBox) return true;
    // Only text boxes can outgrow their widget: the multi-line flag must match whether the widget
    // is a QPlainTextEdit.
    return control.MultiLine() == (qobject_cast<const QPlainTextEdit*>(&widget) != nullptr);
}

bool DrawnBeneath(forms::ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Line || kind == ControlKind::Shape ||
           kind == ControlKind::Image;
}

}  // namespace kelvorin::gui
