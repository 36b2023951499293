#pragma once
// Two fixed pictures that explain load entry on the criteria form: the load
// entry diagram Form9 (an overhanging beam with the meaning of every load
// box) and the hips-and-valleys diagram Form16 (which roof areas load a
// valley or a hip ridge). They hold no data; the user reads and closes them.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::statics {

void DesignForm9(state::App& app, forms::Form& form);
void DesignForm16(state::App& app, forms::Form& form);

// The openers: each shows its diagram modeless; a diagram already open
// comes to the front as it is.
void ShowLoadEntryDiagram(state::App& app);
void ShowHipsDiagram(state::App& app);

// The criteria form's four diagram buttons beside the span types and on the
// hips-and-valleys panel.
void InstallDiagramTipButtons(state::App& app, forms::Form& form1);

}  // namespace kelvorin::statics
