#pragma once
// The three "<>" buttons of the criteria form step the duration factor, the
// deflection limits and the roof pitch through common values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvorin::criteria {

// The duration factor after "1.00", "1.15", "1.25", "0.90"; any other text,
// 1 or 1.0 included, starts again at "1.00".
std::string NextDuration(std::string_view text);

// One step of the deflection-limit cycle: the live and total limits it
// writes and the step that follows. A step outside 0 to 4 writes nothing.
struct DeflectionLimits {
    std::optional<std::string> live;
    std::optional<std::string> total;
    std::int16_t next_step = 0;
};
DeflectionLimits DeflectionLimitsAt(std::int16_t step);

// The pitch after the one in the box: its value rounded half to even, plus
// one, with 18 wrapping to "0". Empty when the rounded value does not fit an
// Integer: the box is then left as it is.
std::optional<std::string> NextPitch(std::string_view text);

}  // namespace kelvorin::criteria
