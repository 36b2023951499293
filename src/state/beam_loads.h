#pragma once
// The loads of the current beam as the analysis keeps them.

#include <array>
#include <cstdint>

#include "state/calculated_load_boxes.h"
#include "state/roof_load_rewrites.h"

namespace kelvorin::state {

struct BeamLoads {
    // The loads as typed, before "OK Calculate" adjusted the dead loads for
    // the roof slope; the criteria form writes them back on its return.
    float saved_uniform_load = 0;
    std::array<float, 5> saved_partial_loads{};
    float saved_increasing_load = 0;
    float saved_inc_uniform_load = 0;
    RoofLoadRewrites roof_load_rewrites;  // hips and valleys: the boxes' texts
    CalculatedLoadBoxes calculated_boxes;  // the load boxes as last calculated

    // Hips and valleys: the weight of the triangular load, total and live (lb).
    float increasing_load_w = 0;
    float increasing_live_load_w = 0;
    // Roof-slope factor of the dead loads, 1.0 without the adjustment.
    float slope_factor = 0;
    // The load totals of the applied loads (lb), without self weight.
    float point_load_total = 0;
    float point_live_load_total = 0;
    float partial_load_total = 0;  // each partial load times its length
    float partial_live_load_total = 0;
    float total_load = 0;
    float live_load_total = 0;
    // Starts of the five partial loads (ft), taken with the totals.
    std::array<float, 5> partial_load_starts{};

    // Copies the member checks take for the size under test.
    std::int16_t no_self_weight_flag = 0;  // -1: self weight neglected
    std::int16_t incised_flag = 0;         // -1: incised member
    std::array<float, 6> point_load_distances{};
    std::array<float, 5> partial_load_ends{};
    float uniform_load = 0;       // plf
    float uniform_live_load = 0;  // plf
    float self_weight_total = 0;  // lb over span and overhang
    float total_load_with_self_weight = 0;  // lb, total_load and self_weight_total
    // plf per square inch of section: turns a wood section into its weight.
    float self_weight_factor = 0;
};

}  // namespace kelvorin::state
