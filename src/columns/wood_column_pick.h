#pragma once
// The picked size of the wood column selection form: the breadth and depth
// texts a column type accepts (compared exactly) and the refusals.

#include <optional>
#include <string>
#include <string_view>

#include "columns/wood_column_factors.h"

namespace kelvorin::columns {

struct PickRefusal {
    std::string message;
    std::string focus;  // the box at fault on Form20
};

// The breadth is read first: a refused breadth leaves the depth unread. With
// no column type on, the breadth is not read and the depth is refused. Under
// beam and stringer values a size within 2 inches of square is refused at
// its depth: it takes the post and timber values.
struct PickedSize {
    std::optional<double> breadth;  // in
    std::optional<double> depth;    // in
    std::optional<PickRefusal> refusal;
};

PickedSize ReadPickedSize(ColumnType type, bool beam_and_stringer, std::string_view d1_text,
                          std::string_view d2_text);

}  // namespace kelvorin::columns
