#pragma once
// The Qt widget that shows each kind of control.
//
//   Label      QLabel (plain text, wraps at its width as the classic label)
//   TextBox    ModelLineEdit, or ModelPlainTextEdit when multi-line
//   Button(3D) QPushButton
//   Option     ModelRadioButton (the model groups options, not Qt)
//   CheckBox   ModelCheckBox (tristate: 2 shows grey)
//   ComboBox   QComboBox, editable unless a drop-down list
//   ListBox    QListWidget
//   Frame      QGroupBox
//   Panel      PanelWidget (bevel 0 raised, 1 sunken; flood bar in ForeColor)
//   Picture, Image  PictureWidget
//   Line       LineWidget; Shape ShapeWidget
// Menus are actions of the form's menu bar, not widgets.

#include <QWidget>

#include "forms/control.h"

namespace kelvorin::gui {

// A new widget for the control, not yet showing its properties.
QWidget* CreateControlWidget(const forms::Control& control, QWidget* parent);
// Whether the widget can still show the control; a text box that became
// multi-line, for one, needs a new widget.
bool WidgetFits(const QWidget& widget, const forms::Control& control);
// Labels, lines, shapes and images are drawn on their container beneath
// the controls that are windows of their own, as on the classic forms.
bool DrawnBeneath(forms::ControlKind kind);

}  // namespace kelvorin::gui
