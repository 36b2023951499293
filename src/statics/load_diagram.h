#pragma once
// The load diagrams of the criteria form's "Load Diagram" button: the load
// location diagram Form11, a scaled picture of where each load lies (also
// printed with the beam data record), and Form17, the uniformly increasing
// load of a hip or valley with its span and total weight.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::statics {

// Form11's scale, in twips: R1's x and the width that stands for the span.
inline constexpr float kDiagramLeft = 1200;
inline constexpr float kDiagramSpanWidth = 5205;

// The "Load Diagram" button (Form1.ViewDiagrmbutton).
void ViewLoadDiagram(state::App& app);
// Wires the criteria form's diagram buttons: "Load Diagram", and the small
// picture buttons beside the span types and on the hips-and-valleys panel
// that open the load entry and the hips-and-valleys diagrams.
void InstallDiagramButtons(state::App& app, forms::Form& form1);

void DesignForm11(state::App& app, forms::Form& form);
void DesignForm17(state::App& app, forms::Form& form);

}  // namespace kelvorin::statics
