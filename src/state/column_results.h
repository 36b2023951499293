#pragma once
// The evaluation of one wood column size: the sizing search's working values
// and the check of a picked size.

namespace kelvorin::state {

struct ColumnResults {};

}  // namespace kelvorin::state
