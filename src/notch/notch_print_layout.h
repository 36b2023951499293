#pragma once
// The notch report's page: TessivanePrintForm's labels at their twips, the
// rules and boxes drawn after them, and the diagram's rectangle.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

// Client area of the layout, twips.
inline constexpr float kLayoutClientWidth = 9540;
inline constexpr float kLayoutClientHeight = 10395;

// The notch diagram on the page: an image of the layout that the fill gives
// the drawing on show in the tool.
inline constexpr const char* kLayoutDiagram = "NotchDiagram";
inline constexpr float kDiagramLeft = 5472, kDiagramTop = 2916;
inline constexpr float kDiagramPrintWidth = 2916, kDiagramPrintHeight = 3624;

struct LayoutRule {
    float x1, y1, x2, y2;
};
struct LayoutBox {
    float left, top, width, height;
};
// A rule under the heading and one under the project block.
inline constexpr LayoutRule kLayoutRules[] = {{396, 936, 8748, 936}, {396, 2448, 8748, 2448}};
// Around the member sizes, species and type; around the status line.
inline constexpr LayoutBox kLayoutBoxes[] = {{396, 3348, 4656, 768}, {360, 9288, 8388, 396}};

void DesignTessivanePrintForm(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
