#pragma once
// A drawing the program makes (forms::Drawing) put on the printed page,
// stretched into a rectangle: the notch report's diagram, a record's figure.

#include "forms/drawing.h"
#include "platform/printer.h"

namespace kelvorin::platform {

// Prints the drawing's lines, boxes and texts stretched from its extent into
// the rectangle (program twips; the printer's origin offset applies). Texts
// take the printer's font name and style at the drawing's text size, scaled
// as the drawing is; a filled box is its outline filled with rules one pen
// width apart. The printer's font, position and pen are as they were after.
// An empty drawing prints nothing. False at the first operation the printer
// refused.
bool PrintDrawing(Printer& printer, const forms::Drawing& drawing, double x, double y, double width,
                  double height);

}  // namespace kelvorin::platform
