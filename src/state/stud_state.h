#pragma once
// The wind-loaded stud check: its results, kept until the next check, and
// its station table (rows 0 to 200).

#include <array>
#include <cstdint>

namespace kelvorin::state {

struct StudColumnResults {
};

struct StudStationRow {
    std::array<float, 5> cells{};
};

struct StudState {
    StudColumnResults results;
    std::array<StudStationRow, 201> stations{};
};

}  // namespace kelvorin::state
