#pragma once
// The custom values form's load and its showing. The load sets the rows of
// the 2x group and, for the SCL group, reads the SCL values files. Each
// showing sets the form up for the material group chosen on the criteria
// form, writes the NDS prompt, the moment and reactions and the selection
// line, and in "Load and Print..." restores the loaded member.

#include <string>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void LoadForm2(state::App& app, forms::Form& form2);
void ShowForm2(state::App& app, forms::Form& form2);

// The NDS prompt for the edition in force; empty when none is.
std::string NdsPrompt(const state::NdsEdition& nds);

}  // namespace kelvorin::custom
