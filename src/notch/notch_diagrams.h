#pragma once
// The three notch diagrams (tension, compression, tapered), drawn by the
// program for the tool form and the printed report alike.

#include "forms/drawing.h"
#include "forms/form.h"

namespace kelvorin::notch {

// Each diagram's extent: the report's diagram rectangle, so the page shows
// it undistorted; the tool's images stretch it a little.
inline constexpr float kDiagramWidth = 2916;
inline constexpr float kDiagramHeight = 3624;

// A member end on its support, notched from the bottom: d and dn.
forms::Drawing TensionNotchDiagram();
// A member end on its support, notched from the top over a length e past
// the support's inner edge: d, dn and e.
forms::Drawing CompressionNotchDiagram();
// A rafter on a wall of breadth t, its seat cut tapering the depth from dn
// at the wall's inner face to d a length e further in: rd, t, rp, dn, e.
forms::Drawing TaperedNotchDiagram();

// Gives the tool's ImageTensionNotch, ImageCompressionNotch and
// ImageTaperedNotch their drawings.
void AttachNotchDiagrams(forms::Form& tool);

}  // namespace kelvorin::notch
