/*
 * Steps the three cycling option boxes: the duration factor around a fixed four-value ring, the
 * deflection limits through a five-step table, and the pitch by one up to 18.
 */
#include "criteria/design_options_cycles.h"

#include <array>
#include <utility>

#include "numbers/number_reading.h"
#include "numbers/rounding.h"

namespace kelvorin::criteria {

std::string NextDuration(std::string_view text)
{
    constexpr std::array<std::pair<std::string_view, const char*>, 4> kCycle{
        {{"1.00", "1.15"}, {"1.15", "1.25"}, {"1.25", "0.90"}, {"0.90", "1.00"}}};
    for (const auto& [from, to] : kCycle) {
        if (text == from) return to;
    }
    return "1.00";
}

DeflectionLimits DeflectionLimitsAt(std::int16_t step)
{
    // Steps 0 to 3 each name the following step and step 4 names 0, so repeated presses walk a
    // five-step ring.
    switch (step) {
    case 0: return {"", "240", 1};
    case 1: return {"360", "240", 2};
    case 2: return {"480", "240", 3};
    case 3: return {"240", "180", 4};
    case 4: return {"", "360", 0};
    default: return {std::nullopt, std::nullopt, 0};
    }
}

std::optional<std::string> NextPitch(std::string_view text)
{
    // For example, "7" reads 7 and gives "8", and "18" gives "0".
    const std::optional<std::int16_t> pitch = numbers::ToInteger(numbers::ReadNumber(text));
    if (!pitch) return std::nullopt;
    if (*pitch == 18) return "0";
    return std::to_string(*pitch + 1);
}

}  // namespace kelvorin::criteria
