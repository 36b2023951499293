#pragma once
// The quick tips of the criteria form: small picture buttons beside the
// criteria, and the "Distance" label, that explain a criterion in a message
// box titled "Kelvorin". They read and change nothing.

#include <span>
#include <string_view>

namespace kelvorin::criteria {

struct QuickTip {
    std::string_view control;  // the control of Form1 that shows the tip
    bool onDoubleClick;        // labels answer a double click, buttons a click
    std::string_view text;     // title in capitals, paragraphs split by "\r\r"
};

// Every text tip of the criteria form, in the order the form shows them.
std::span<const QuickTip> QuickTipTable();

}  // namespace kelvorin::criteria
