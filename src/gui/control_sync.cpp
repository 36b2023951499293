/*
 * Pushes a forms::Control's model properties onto its widget, one Prop at a time. SyncProperty
 * routes each Prop to a helper here or in control_look, and SyncAll replays the Props in a fixed
 * order for a new widget. The helpers test the widget's Qt class with qobject_cast or cast it
 * statically by the control's kind. For text boxes and combo boxes they write only when the widget
 * differs from the model.
 */
#include "gui/control_sync.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "gui/control_look.h"
#include "gui/display_text.h"
#include "gui/painted_widgets.h"
#include "gui/qt_style.h"

namespace kelvorin::gui {
namespace {

using forms::ControlKind;
using forms::Prop;

// Selects the model's list index first. In an editable combo the model's text then goes over
// whatever that selection showed, but only when it differs.
void SyncComboText(QComboBox& combo, const forms::Control& control)
{
    combo.setCurrentIndex(control.ListIndex());
    if (combo.isEditable() && combo.currentText() != ToQString(control.Text())) {
        combo.setEditText(ToQString(control.Text()));
    }
}

void SyncList(QWidget& widget, const forms::Control& control)
{
    // Rebuilds the whole list from the model; clearing drops Qt's selection, so the index (and a
    // combo's text) is put back afterwards.
    QStringList items;
    for (const auto& item : control.List()) items += ToQString(item);
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        combo->clear();
        combo->addItems(items);
        SyncComboText(*combo, control);
    } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        list->clear();
        list->addItems(items);
        list->setCurrentRow(control.ListIndex());
    }
}

void SyncListIndex(QWidget& widget, const forms::Control& control)
{
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) SyncComboText(*combo, control);
    if (auto* list = qobject_cast<QListWidget*>(&widget)) list->setCurrentRow(control.ListIndex());
}

void SyncText(QWidget& widget, const forms::Control& control)
{
    // Line breaks are turned into Qt's here, once. Labels and panels show the caption without its
    // "&"; group boxes and buttons get it whole, since Qt reads "&" as their mnemonic.
    const QString shown = DisplayText(control.Text());
    switch (control.Kind()) {
    case ControlKind::Label: static_cast<QLabel&>(widget).setText(WithoutMnemonic(shown)); break;
    case ControlKind::Panel: static_cast<PanelWidget&>(widget).SetCaption(WithoutMnemonic(shown)); break;
    case ControlKind::Frame: static_cast<QGroupBox&>(widget).setTitle(shown); break;
    case ControlKind::Button:
    case ControlKind::Button3D:
    case ControlKind::Option:
    case ControlKind::CheckBox: static_cast<QAbstractButton&>(widget).setText(shown); break;
    case ControlKind::ComboBox: SyncComboText(static_cast<QComboBox&>(widget), control); break;
    case ControlKind::TextBox:
        // The text is written only when it differs, so a change that came from the widget itself
        // does not reset the widget's content.
        if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit != nullptr && edit->text() != shown) {
            edit->setText(shown);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget);
                   plain != nullptr && plain->toPlainText() != shown) {
            plain->setPlainText(shown);
        }
        // Setting a text from code puts the caret at the start.
        SyncSelection(widget, control);
        break;
    default: break;
    }
}

void SyncValue(QWidget& widget, const forms::Control& control)
{
    if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        // Value 2 shows the grey third state, any other non-zero value checks, and 0 clears; a
        // radio button is checked for any non-zero value.
        const auto state = control.Value() == 2 ? Qt::PartiallyChecked
                           : control.Value() != 0 ? Qt::Checked
                                                  : Qt::Unchecked;
        check->setCheckState(state);
    } else if (auto* option = qobject_cast<QRadioButton*>(&widget)) {
        option->setChecked(control.Value() != 0);
    }
}

void SyncComboStyle(QComboBox& combo, const forms::Control& control)
{
    // Only a DropDownList combo refuses typing. Switching editability changes Qt's edit field, so
    // the model's text is written again; when nothing changes, nothing is touched.
    const bool editable = control.Style() != forms::ComboStyle::DropDownList;
    if (combo.isEditable() == editable) return;
    combo.setEditable(editable);
    SyncComboText(combo, control);
}

}  // namespace

void SyncProperty(QWidget& widget, const forms::Control& control, Prop prop, const TwipsScale& scale)
{
    switch (prop) {
    case Prop::Text: SyncText(widget, control); break;
    case Prop::Value: SyncValue(widget, control); break;
    case Prop::Visible: widget.setVisible(control.Visible()); break;
    case Prop::Enabled: widget.setEnabled(control.Enabled()); break;
    case Prop::Geometry: SyncGeometry(widget, control, scale); break;
    case Prop::Font: widget.setFont(ToQFont(control.GetFont())); break;
    case Prop::Colors: SyncColors(widget, control); break;
    case Prop::List: SyncList(widget, control); break;
    case Prop::ListIndex: SyncListIndex(widget, control); break;
    case Prop::Selection: SyncSelection(widget, control); break;
    case Prop::ToolTip: widget.setToolTip(ToQString(control.ToolTip())); break;
    case Prop::Flood:
        if (auto* panel = dynamic_cast<PanelWidget*>(&widget)) SyncFlood(*panel, control);
        break;
    case Prop::Picture: SyncPicture(widget, control); break;
    case Prop::Style:
        SyncStyle(widget, control, scale);
        if (auto* combo = qobject_cast<QComboBox*>(&widget)) SyncComboStyle(*combo, control);
        break;
    case Prop::TabOrder: SyncFocusPolicy(widget, control); break;
    case Prop::Checked:
    case Prop::Container: break;  // menus and parents are the view's
    }
}

void SyncAll(QWidget& widget, const forms::Control& control, const TwipsScale& scale)
{
    // The order matters. Style, and with it a combo's editability, comes before the list; the list
    // comes before the text and index that select from it; Enabled and Visible come last, so the
    // widget shows only once it carries every other property.
    for (Prop prop : {Prop::Font, Prop::Colors, Prop::Style, Prop::List, Prop::Text, Prop::Value, Prop::ListIndex,
                      Prop::Geometry, Prop::ToolTip, Prop::Picture, Prop::Flood, Prop::TabOrder, Prop::Enabled,
                      Prop::Visible}) {
        SyncProperty(widget, control, prop, scale);
    }
}

}  // namespace kelvorin::gui
