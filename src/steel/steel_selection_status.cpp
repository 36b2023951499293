#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {

// The loads, status, bracing and paging lines come with the form's full design.
void ShowDesignLoads(state::App& /*app*/, forms::Form& /*form*/) {}
void ShowSelectionStatus(state::App& /*app*/, forms::Form& /*form*/) {}
void ShowBracing(state::App& /*app*/, forms::Form& /*form*/) {}
void EnableMore(state::App& /*app*/, forms::Form& /*form*/) {}

}  // namespace kelvorin::steel
