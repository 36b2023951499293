#pragma once
// The column value tables as constant rows, in the order the species lists
// show them.

#include <array>

#include "state/column_value_tables.h"

namespace kelvorin::columns {

const std::array<state::TimberColumnRow, state::kTimberColumnRows>& TimberColumnRows();
const std::array<state::DimensionColumnRow, state::kDimensionColumnRows>& DimensionColumnRows();

}  // namespace kelvorin::columns
