#pragma once
// The three notch diagrams (tension, compression, tapered), drawn by the
// program for the tool form and the printed report alike.

#include "forms/form.h"

namespace kelvorin::notch {

// Gives the tool's ImageTensionNotch, ImageCompressionNotch and
// ImageTaperedNotch their drawings.
void AttachNotchDiagrams(forms::Form& tool);

}  // namespace kelvorin::notch
