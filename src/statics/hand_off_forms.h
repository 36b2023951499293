#pragma once
// The forms the beam road goes to after "OK Calculate": the selection form
// of the species groups, the custom values form and the steel selection
// form.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::statics {

inline constexpr const char* kSelectionForm = "Form3";
inline constexpr const char* kCustomValuesForm = "Form2";
inline constexpr const char* kSteelSelectionForm = "Form22";

// The form of that name; the first reference loads it hidden.
forms::Form& NextForm(state::App& app, const char* name);

}  // namespace kelvorin::statics
