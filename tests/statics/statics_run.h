/*
 * Runs statics::AnalyseBeam with a StaticsRun's loads, results and stations as its outputs and a
 * callback that appends each progress value, so a test can read everything the analysis wrote.
 * Beam fills only the span type, span and the two uniform boxes of an input. Analyse starts from a
 * default-built run; AnalyseInto reuses one, so values from an earlier analysis stay wherever a
 * later one stops before overwriting them.
 */
#pragma once
// Runs the statics on plain inputs and keeps everything they wrote,
// progress values included.

#include <vector>

#include "state/beam_analysis.h"
#include "state/beam_analysis_stations.h"
#include "state/beam_loads.h"
#include "statics/beam_input.h"
#include "statics/beam_statics.h"

namespace kelvorin::testing {

struct StaticsRun {
    state::BeamLoads loads;
    state::BeamAnalysisResults results;
    state::StationTable stations;
    std::vector<int> progress;

    // The station argument picks a row of stations.cells and the named constant picks its column.
    float X(int station) const { return stations.cells[station][state::StationTable::kPosition]; }
    float M(int station) const { return stations.cells[station][state::StationTable::kMoment]; }
    float V(int station) const { return stations.cells[station][state::StationTable::kShear]; }
    float Cell(int station, int column) const { return stations.cells[station][column]; }
};

inline statics::BeamInput Beam(statics::SpanType type, double span, double uniform = 0, double uniform_live = 0)
{
    statics::BeamInput input;
    input.span_type = type;
    input.span = span;
    input.boxes.uniform = uniform;
    input.boxes.uniform_live = uniform_live;
    return input;
}

// Runs into a fresh state, or over an earlier one.
inline void AnalyseInto(const statics::BeamInput& input, StaticsRun& run)
{
    // Only progress is cleared, so after a fault it holds just the values reported before it.
    run.progress.clear();
    statics::AnalyseBeam(input, {run.loads, run.results, run.stations},
                         [&run](int value) { run.progress.push_back(value); });
}

inline StaticsRun Analyse(const statics::BeamInput& input)
{
    StaticsRun run;
    AnalyseInto(input, run);
    return run;
}

}  // namespace kelvorin::testing
