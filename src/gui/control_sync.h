#pragma once
// Model to view: puts one property of a control, or all of them, on its
// widget. The caller keeps the widget's own change signals from reaching
// the model as if the user had made the change.

#include <QWidget>

#include "forms/control.h"
#include "gui/text_selection.h"
#include "gui/twips_scale.h"

namespace kelvorin::gui {

void SyncProperty(QWidget& widget, const forms::Control& control, forms::Prop prop, const TwipsScale& scale);
void SyncAll(QWidget& widget, const forms::Control& control, const TwipsScale& scale);

}  // namespace kelvorin::gui
