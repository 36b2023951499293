#pragma once
// Small steps shared by the criteria form's option and button handlers, and
// the parts of the group list's click rule that live beside the steel panel.

#include <string_view>

#include "criteria/criteria_reset.h"
#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

// The criteria-changed reset, skipped while the program fills the form.
inline void ResetUnlessSuppressed(state::App& app)
{
    if (app.session.suppress_criteria_reset == 0) ClearSelection(app);
}

inline bool IsChosen(const forms::Control& option) { return option.Value() != 0; }

// The steel settings of the group list's click rule.
void ApplySteelSettings(state::App& app, forms::Form& form);
// The click rules of the steel type options and the depth help button.
void InstallSteelTypes(state::App& app, forms::Form& form);

}  // namespace kelvorin::criteria
