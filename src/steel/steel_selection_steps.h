#pragma once
// The steps the steel selection form runs each time it becomes active, in
// their order, and the handlers wired into its design. Each step lives in
// the file named for what it shows or does.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::steel {

inline constexpr const char* kActivateErrorTrap = "Form 22 activate form error";

// The whole activation: centring, the face, the depth limit, the loads, the
// family's rows, the list when it is empty, the status and bracing lines,
// "More" and the Load and Print test. A trapped error ends the steps there.
void ActivateForm22(state::App& app, forms::Form& form);

// The progress text while the list is built; the family's designation
// pattern (steel_selection_face.cpp).
void ShowProgress(state::App& app, forms::Form& form);
// The chosen family's pictogram, format example and name.
void ShowFamilyFace(state::App& app, forms::Form& form);
// The candidates' depth limit from the criteria form's maximum depth.
void SetDepthLimit(state::App& app);
// The design moment and the two reactions (steel_selection_status.cpp).
void ShowDesignLoads(state::App& app, forms::Form& form);
// The selection status line.
void ShowSelectionStatus(state::App& app, forms::Form& form);
// The bracing line, which replaces the progress text.
void ShowBracing(state::App& app, forms::Form& form);
// "More" is available while a second page exists and is not shown.
void EnableMore(state::App& app, forms::Form& form);
// In Load and Print: the saved size is tested at once
// (steel_selection_load_and_print.cpp).
void LoadAndPrintIfAsked(state::App& app, forms::Form& form);

// The pick buttons and "OK Test" (steel_selection_commands.cpp).
void WireSteelChoice(state::App& app, forms::Form& form);

}  // namespace kelvorin::steel
