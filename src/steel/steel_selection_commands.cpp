#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {

// The pick and "OK Test" come with the steel member check.
void WireSteelChoice(state::App& /*app*/, forms::Form& /*form*/) {}

}  // namespace kelvorin::steel
