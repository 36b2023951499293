#include "columns/steel_column_selection_form.h"

namespace kelvorin::columns {

// The least form the steel branch of " OK Calculate" shows.
void DesignForm10(state::App& /*app*/, forms::Form& /*form*/) {}

}  // namespace kelvorin::columns
