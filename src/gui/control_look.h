#pragma once
// The look of a control's widget: geometry, colours, border and alignment
// styles, pictures, the flood bar and whether Tab stops at it.

#include <QWidget>

#include "forms/control.h"
#include "gui/painted_widgets.h"
#include "gui/twips_scale.h"

namespace kelvorin::gui {

void SyncGeometry(QWidget& widget, const forms::Control& control, const TwipsScale& scale);
void SyncColors(QWidget& widget, const forms::Control& control);
void SyncStyle(QWidget& widget, const forms::Control& control, const TwipsScale& scale);
void SyncPicture(QWidget& widget, const forms::Control& control);
// A panel's flood bar, in its ForeColor (navy when it has none).
void SyncFlood(PanelWidget& panel, const forms::Control& control);
void SyncFocusPolicy(QWidget& widget, const forms::Control& control);

}  // namespace kelvorin::gui
