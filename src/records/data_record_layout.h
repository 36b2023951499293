#pragma once
// The labels of Form6 as designed: name, design caption, place and look.
// Listed in label-number order, which is the form's creation order and so
// the order in which a printout draws them.

#include <span>
#include <string_view>

#include "forms/types.h"

namespace kelvorin::records {

enum LabelStyle : unsigned {
    kPlain = 0,
    kBold = 1,          // the form's own font: bold
    kHeading = 2,       // section heading: italic and underlined
    kUnderline = 4,
    kDarkRedText = 8,
    kBordered = 16,     // single-line border
};

struct DataRecordLabel {
    std::string_view name;
    std::string_view caption;  // design caption
    float left, top, width, height;
    forms::Alignment alignment;
    unsigned style;
};

std::span<const DataRecordLabel> DataRecordLabels();

}  // namespace kelvorin::records
