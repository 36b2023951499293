#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {

// The form's face comes with its full design.
void ShowProgress(state::App& /*app*/, forms::Form& /*form*/) {}
void ShowFamilyFace(state::App& /*app*/, forms::Form& /*form*/) {}

}  // namespace kelvorin::steel
