#pragma once
// Fonts and colours of the model as Qt fonts and palettes.

#include <QColor>
#include <QFont>

#include "forms/types.h"

class QWidget;

namespace kelvorin::forms {
class Control;
}

namespace kelvorin::gui {

QColor ToQColor(const forms::Color& color);
// The font by its classic name, with look-alikes for systems that lack it.
QFont ToQFont(const forms::Font& font);

// The control's fore and back colours over the widget's default palette; an
// empty colour keeps the system's. Opaque backs are filled.
void ApplyColors(QWidget& widget, const forms::Control& control);

}  // namespace kelvorin::gui
