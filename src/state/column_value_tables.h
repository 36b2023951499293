#pragma once
// The column value tables the species choice reads: the post and timber
// and beam and stringer values, and the dimension lumber values.

namespace kelvorin::state {

// Filled at the column criteria form's load.
struct ColumnValueTables {};

}  // namespace kelvorin::state
