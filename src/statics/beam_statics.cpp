/*
 * Runs the beam statics in a fixed order: load totals and partial-load starts, then reactions,
 * then the station table and the moments found in it. Multiple spans stop after the reactions,
 * with a design moment taken from the span and the uniform load alone.
 */
#include "statics/beam_statics.h"

#include "statics/design_moment.h"
#include "statics/load_totals.h"
#include "statics/reactions.h"
#include "statics/station_table.h"

namespace kelvorin::statics {

void AnalyseBeam(const BeamInput& input, StaticsTargets targets, const Progress& progress)
{
    state::BeamAnalysisResults& results = targets.results;
    FormLoadTotals(input.span, input.boxes, targets.loads);
    FillPartialLoadStarts(input.boxes, targets.loads);
    ComputeReactions(input, targets.loads, results);
    progress(10);

    // Cleared before the multiple-span return, so that case leaves an empty table rather than an
    // earlier run's stations.
    targets.stations = state::StationTable{};
    if (IsMultipleSpan(input.span_type)) {
        // Maximum and overhang moments are passed as 0 because no stations exist to find them in.
        results.design_moment = DesignMomentFor(input.span_type, 0, 0, input.span, input.boxes.uniform);
        return;
    }
    FillStationTable(input, targets.loads, results, targets.stations, progress);

    const MomentPeak peak = FindMaxMoment(targets.stations);
    results.max_moment = peak.moment;
    results.max_moment_at = peak.at;
    results.design_moment =
        DesignMomentFor(input.span_type, results.max_moment, results.overhang_moment, input.span, input.boxes.uniform);
    results.last_negative_moment_x =
        input.span_type == SpanType::Overhang ? FindLastNegativeMomentX(targets.stations) : 0.0f;

    if (input.span_type == SpanType::HipsAndValleys) ComputeHipsReactions(input, results);
}

}  // namespace kelvorin::statics
