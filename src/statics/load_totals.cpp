/*
 * Sums the applied loads of the adjusted boxes into the shared load totals: point loads by
 * magnitude, partial loads as intensity times loaded length, and the uniform load over the span
 * alone. FormLoadTotals builds the grand totals from its own partial and point results.
 * FillPartialLoadStarts copies each partial slot's start.
 */
#include "statics/load_totals.h"

#include "numbers/checked_math.h"

namespace kelvorin::statics {

using numbers::Store;

void FormLoadTotals(double span, const LoadBoxes& boxes, state::BeamLoads& loads)
{
    double points = 0;
    double points_live = 0;
    for (const PointLoadBox& point : boxes.points) {
        points += point.total;
        points_live += point.live;
    }
    loads.point_load_total = Store(points);
    loads.point_live_load_total = Store(points_live);

    double partials = 0;
    double partials_live = 0;
    for (const PartialLoadBox& partial : boxes.partials) {
        // A partial load of 100 plf from 2 ft to 6 ft adds 100 × 4 = 400 lb.
        partials += partial.total * (partial.end - partial.start);
        partials_live += partial.live * (partial.end - partial.start);
    }
    loads.partial_load_total = Store(partials);
    loads.partial_live_load_total = Store(partials_live);

    // Reads back the stored partial and point totals, so the grand total adds the rounded values
    // rather than the double sums.
    loads.total_load = Store(boxes.uniform * span + loads.partial_load_total + loads.point_load_total);
    loads.live_load_total =
        Store(boxes.uniform_live * span + loads.partial_live_load_total + loads.point_live_load_total);
}

void FillPartialLoadStarts(const LoadBoxes& boxes, state::BeamLoads& loads)
{
    for (int j = 0; j < kPartialSlots; ++j) loads.partial_load_starts[j] = Store(boxes.partials[j].start);
}

}  // namespace kelvorin::statics
