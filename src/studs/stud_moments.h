#pragma once
// The stud as a simply supported member of height H (base at station 0,
// top at station 200) under up to three partial uniform wind loads: the
// base reaction, the 201-station moment diagram and its largest moment.
// Values are Singles as stored; intermediates are formed in double.

#include <array>

#include "state/stud_state.h"
#include "studs/stud_inputs.h"

namespace kelvorin::studs {

// One wind load on the stud: intensity w (lb per foot of height) from p to
// q (ft above the base).
struct WindLoad {
    float w = 0;
    float p = 0;
    float q = 0;
};
using WindLoads = std::array<WindLoad, kWindLoadCount>;  // A, B, C

using StudStations = std::array<state::StudStationRow, 201>;
inline constexpr int kLastStation = 200;
// The columns of a station row: x (ft), the moments of loads A, B and C
// from their part below x, and the stud's moment (ft-lb).
inline constexpr int kStationX = 0;
inline constexpr int kStationMoment = 4;

// R = (MB + MA + MC) / H, each ML the load's moment about the top.
float BaseReaction(const WindLoads& loads, float height);

// Every cell set to 0, then x = (H / 200) i, each load's moment and
// M = R x - (MB + MA + MC).
void FillStations(StudStations& stations, const WindLoads& loads, float height, float reaction);

// The moment at the last station, from station 2 on, that rises over the
// one below it; 0 when none does.
float LargestMoment(const StudStations& stations);

}  // namespace kelvorin::studs
