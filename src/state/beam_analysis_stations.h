#pragma once
// The shear and moment table of the current beam: the span in 200 equal
// parts, 201 stations by 25 columns.

#include <array>

namespace kelvorin::state {

struct StationTable {
    static constexpr int kLastStation = 200;
    static constexpr int kColumns = 25;

    // Columns: position (ft); the moment parts of the six point loads and of
    // the five partial loads, the moment (ft-lb); the shear parts in the
    // same order, the shear (lb).
    static constexpr int kPosition = 0;
    static constexpr int kPointMoment = 1;     // 1..6
    static constexpr int kPartialMoment = 7;   // 7..11
    static constexpr int kMoment = 12;
    static constexpr int kPointShear = 13;     // 13..18
    static constexpr int kPartialShear = 19;   // 19..23
    static constexpr int kShear = 24;

    std::array<std::array<float, kColumns>, kLastStation + 1> cells{};
};

}  // namespace kelvorin::state
