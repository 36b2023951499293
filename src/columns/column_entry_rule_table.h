#pragma once
// The eight criteria boxes of Form18: what each holds at most, how its
// text is aligned, and which texts its change rule lets stand.

#include <cstdint>
#include <span>
#include <string_view>

#include "forms/types.h"

namespace kelvorin::columns {

enum class ColumnEntryCondition {
    NotNegative,           // empty, or a number of 0 or more
    Positive,              // empty, or a number above 0
    PositiveWithPartials,  // as Positive, and "0", "0." and "." on the way to a fraction
};

struct ColumnEntryBox {
    std::string_view name;
    std::int32_t maxLength;  // also the selection length on focus
    forms::Alignment alignment;
    ColumnEntryCondition condition;
    std::string_view refusal;
};

std::span<const ColumnEntryBox> ColumnEntryBoxes();

// Whether the change rule lets the text stand.
bool ColumnEntryStands(ColumnEntryCondition condition, std::string_view text);

}  // namespace kelvorin::columns
