#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {

// Load and Print comes with the form's full design.
void LoadAndPrintIfAsked(state::App& /*app*/, forms::Form& /*form*/) {}

}  // namespace kelvorin::steel
