#pragma once
// The geometry of the current beam and the results of its analysis: what
// "OK Calculate" computes from the applied loads, and what each member check
// and its deflection routine compute for the size under test.

#include <cstdint>

namespace kelvorin::state {

struct BeamGeometry {
    // ft: one span of a multiple-span beam, the backspan of an overhang.
    float span_length = 0;
    // ft: the largest overhang position of an overhanging beam.
    float overhang_length = 0;
};

// The deflections of the size under test (in, ratios of the span), as the
// deflection routine leaves them.
struct Deflections {
    std::int16_t defl_live_flag = 0;           // -1 when any live load is entered
    std::int16_t defl_overhang_live_flag = 0;  // -1 when the tip live deflection was computed
    float defl_total = 0;                      // long-term, total load
    float defl_total_allow = 0;
    float defl_total_ratio = 0;  // 12 L / defl_total, 0 for no deflection
    float defl_live = 0;
    float defl_live_allow = 0;
    float defl_live_ratio = 0;
    float defl_dead = 0;  // after creep
    float creep_factor = 0;
    float defl_overhang_total = 0;
    float defl_overhang_total_allow = 0;
    float defl_overhang_total_ratio = 0;  // 24 a / tip deflection
    float defl_overhang_live = 0;
    float defl_overhang_live_allow = 0;
    float defl_overhang_live_ratio = 0;
    float defl_overhang_dead = 0;
};

struct BeamAnalysisResults {
    // Applied loads only (no self weight), from "OK Calculate".
    float r1_total = 0;  // lb
    float r2_total = 0;  // lb, the second (overhang or first interior) support
    float r1_live = 0;
    float r2_live = 0;
    float max_moment = 0;     // ft-lb, top of the last rising step of the moment curve
    float max_moment_at = 0;  // ft from R1
    float design_moment = 0;  // ft-lb
    float overhang_moment = 0;  // ft-lb at R2 of the overhang loads
    // ft: last station before R2 with a negative moment, 0 when none.
    float last_negative_moment_x = 0;

    // With the member's self weight, from the member checks.
    float r1 = 0;
    float r2 = 0;
    float v = 0;          // design shear, lb
    float v_reduced = 0;  // with the loads near the supports left out
    float m = 0;          // design moment, ft-lb
    float overhang_design_moment = 0;
    // lb: the load on the overhang with the self weight, the shear on the
    // overhang side of R2 (steel checks, overhang mode).
    float overhang_shear = 0;

    Deflections deflection;
};

}  // namespace kelvorin::state
