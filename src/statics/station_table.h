#pragma once
// The 201-station shear and moment table of a simple span, an overhang's
// backspan or a hips-and-valleys beam, and what is read from it.

#include "state/beam_analysis.h"
#include "state/beam_analysis_stations.h"
#include "state/beam_loads.h"
#include "statics/beam_input.h"

namespace kelvorin::statics {

// Positions, the moment and shear parts of the point and partial loads and
// the moment and shear at every station, from R1Total; on an overhang also
// the overhang moment. The table must be clear; the loads of the overhang
// slots take no part in it. Progress: 20 + 5 k per point load and 55 after
// them, 55 + 5 j per partial load, each only when there are such loads;
// then 95, and 98 at the end.
void FillStationTable(const BeamInput& input, const state::BeamLoads& loads, state::BeamAnalysisResults& results,
                      state::StationTable& table, const Progress& progress);

struct MomentPeak {
    float moment = 0;  // ft-lb
    float at = 0;      // ft
};

// The top of the last rising step of the moment over stations 1 to 200;
// 0 at 0 when the moment never rises after station 1.
MomentPeak FindMaxMoment(const state::StationTable& table);

// The last station before R2 (1 to 199) with a negative moment; 0 if none.
float FindLastNegativeMomentX(const state::StationTable& table);

}  // namespace kelvorin::statics
