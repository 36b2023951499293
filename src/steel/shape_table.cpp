#include "steel/shape_table.h"

namespace kelvorin::steel {

// The families and their rows come with the steel shape table.
void ChooseAndFillFamily(state::App& /*app*/) {}

}  // namespace kelvorin::steel
