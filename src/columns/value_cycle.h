#pragma once
// The "<>" cycle buttons of Form18 step a box through common values: the
// box's value (numbers::ReadNumber) is compared exactly, as a double, with
// each step's value; any other value, an empty box included, starts again
// at "1.00".

#include <span>
#include <string>
#include <string_view>

#include "numbers/number_reading.h"

namespace kelvorin::columns {

struct CycleStep {
    double value;
    const char* next;  // the text written after it
};

inline std::string NextCycleText(std::span<const CycleStep> cycle, std::string_view current)
{
    const double value = numbers::ReadNumber(current);
    for (const CycleStep& step : cycle) {
        if (value == step.value) return step.next;
    }
    return "1.00";
}

}  // namespace kelvorin::columns
