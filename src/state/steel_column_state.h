#pragma once
// What the steel column road stores for the record form: the chosen
// size's minimum yield stress and the unbraced length (Singles).

namespace kelvorin::state {

struct SteelColumnState {
    float steel_column_fy = 0;  // minimum yield stress, ksi
    float steel_column_l = 0;   // unbraced length, in.
};

}  // namespace kelvorin::state
