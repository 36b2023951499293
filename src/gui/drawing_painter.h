#pragma once
// A drawing the program makes (forms::Drawing), painted scaled into a
// rectangle of a widget: the notch diagrams and other program-drawn figures.

#include <QRectF>

#include "forms/drawing.h"

class QPainter;

namespace kelvorin::gui {

// Stretches the drawing's extent over the area; texts take the painter's
// font family at the drawing's text size, scaled as the drawing is. An
// empty drawing (no extent) paints nothing and answers false.
bool PaintDrawing(QPainter& painter, const QRectF& area, const forms::Drawing& drawing);

}  // namespace kelvorin::gui
