#pragma once
// The eight criteria boxes of Form18: which texts each box's change rule
// lets stand, and the message that refuses the others. (Their maximum
// lengths and alignment come with the form's design.)

#include <span>
#include <string_view>


namespace kelvorin::columns {

enum class ColumnEntryCondition {
    NotNegative,           // empty, or a number of 0 or more
    Positive,              // empty, or a number above 0
    PositiveWithPartials,  // as Positive, and "0", "0." and "." on the way to a fraction
};

struct ColumnEntryBox {
    std::string_view name;
    ColumnEntryCondition condition;
    std::string_view refusal;
};

std::span<const ColumnEntryBox> ColumnEntryBoxes();

// Whether the change rule lets the text stand.
bool ColumnEntryStands(ColumnEntryCondition condition, std::string_view text);

}  // namespace kelvorin::columns
