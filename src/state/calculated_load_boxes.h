#pragma once
// The criteria form's load boxes as the last "OK Calculate" used them,
// after its roof-slope and spacing adjustments: the loads the beam was
// designed for, whatever the boxes show later.

#include <array>
#include <string>

namespace kelvorin::state {

struct CalculatedLoadBoxes {
    bool taken = false;  // false until the first "OK Calculate"
    std::array<std::string, 6> point_loads;       // PT
    std::array<std::string, 6> point_live_loads;  // LPT
    std::array<std::string, 6> point_distances;   // DIS
    std::array<std::string, 5> partial_loads;       // PAR
    std::array<std::string, 5> partial_live_loads;  // LPAR
    std::array<std::string, 5> partial_starts;      // BEGP
    std::array<std::string, 5> partial_ends;        // ENDP
    std::string inc_uniform_load;       // IncUnifTL
    std::string inc_uniform_live_load;  // IncUnifLL
};

}  // namespace kelvorin::state
