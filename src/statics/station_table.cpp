/*
 * Builds the station table of shear and moment along the span, then reads its peaks.
 * FillStationTable sets the positions and copies the loads as Singles. It writes each point and
 * partial load's moment and shear share at every station past it, then combines these with R1 and
 * the uniform load into the moment and shear columns. On an overhang only the backspan slots enter
 * the table; the overhang loads give a separate moment at R2. It reads results.r1_total, so the
 * reactions must come first.
 */
#include "statics/station_table.h"

#include <array>

#include "numbers/checked_math.h"

namespace kelvorin::statics {

using numbers::Store;

namespace {

using state::StationTable;

constexpr int kLast = StationTable::kLastStation;

// Single copies of the loads: the station steps compare and multiply these.
struct StationLoads {
    float uniform = 0;
    std::array<float, kPointSlots> p{};
    std::array<float, kPointSlots> a{};
    std::array<float, kPartialSlots> q{};
    std::array<float, kPartialSlots> b{};
    std::array<float, kPartialSlots> e{};
};

StationLoads SingleCopies(const LoadBoxes& boxes)
{
    StationLoads loads;
    loads.uniform = Store(boxes.uniform);
    for (int k = 0; k < kPointSlots; ++k) {
        loads.p[k] = Store(boxes.points[k].total);
        loads.a[k] = Store(boxes.points[k].at);
    }
    for (int j = 0; j < kPartialSlots; ++j) {
        loads.q[j] = Store(boxes.partials[j].total);
        loads.b[j] = Store(boxes.partials[j].start);
        loads.e[j] = Store(boxes.partials[j].end);
    }
    return loads;
}

// A point load counts only at stations strictly beyond it.
void PointLoadParts(const StationLoads& loads, int k, StationTable& table)
{
    // The negated test also skips zero, negative and NaN loads; their columns keep the clear
    // table's values.
    if (!(loads.p[k] > 0)) return;
    const double p = loads.p[k];
    for (auto& row : table.cells) {
        const float x = row[StationTable::kPosition];
        // At a station exactly under the load it is not yet counted, so its shear shows from the
        // next station on.
        if (x > loads.a[k]) {
            row[StationTable::kPointMoment + k] = Store((x - static_cast<double>(loads.a[k])) * p);
            row[StationTable::kPointShear + k] = loads.p[k];
        }
    }
}

// Nothing at or before the start, the growing part up to the end, the whole
// load beyond it.
void PartialLoadParts(const StationLoads& loads, int j, StationTable& table)
{
    if (!(loads.q[j] > 0)) return;
    const double q = loads.q[j];
    const double b = loads.b[j];
    const double length = static_cast<double>(loads.e[j]) - b;
    for (auto& row : table.cells) {
        const float x = row[StationTable::kPosition];
        if (x > loads.e[j]) {
            // Past the end, the whole load acts at its centroid: 100 plf from 4 ft to 10 ft at x =
            // 12 gives 600 lb × (12 - 7) = 3600 ft-lb.
            row[StationTable::kPartialMoment + j] = Store((x - (b + length / 2)) * length * q);
            row[StationTable::kPartialShear + j] = Store(length * q);
        } else if (x > loads.b[j]) {
            // Within the load, only the part from b to x counts, at its midpoint: x = 6 on that
            // load gives 100 × 2 × 1 = 200 ft-lb.
            row[StationTable::kPartialMoment + j] = Store((x - b) / 2 * (x - b) * q);
            row[StationTable::kPartialShear + j] = Store((x - b) * q);
        }
    }
}

double SumColumns(const std::array<float, StationTable::kColumns>& row, int first, int count)
{
    double sum = 0;
    for (int c = first; c < first + count; ++c) sum += row[c];
    return sum;
}

void MomentsAndShears(const StationLoads& loads, float r1_total, int points, int partials, StationTable& table)
{
    const double u = loads.uniform;
    for (auto& row : table.cells) {
        // Moment is R1·x less u·x²/2 and the load parts; shear is R1 less u·x and the shear parts.
        // Only the first points and partials columns are summed, so on an overhang the overhang
        // slots are left out.
        const double x = row[StationTable::kPosition];
        const double moment_parts = SumColumns(row, StationTable::kPointMoment, points) +
                                    SumColumns(row, StationTable::kPartialMoment, partials);
        const double shear_parts = SumColumns(row, StationTable::kPointShear, points) +
                                   SumColumns(row, StationTable::kPartialShear, partials);
        row[StationTable::kMoment] = Store(r1_total * x - (u * x * (x / 2) + moment_parts));
        row[StationTable::kShear] = Store(r1_total - (u * x + shear_parts));
    }
}

// The moment at R2 of the overhang loads, without the uniform load.
float OverhangMomentOf(const StationLoads& loads)
{
    double moment = 0;
    // Overhang distances are measured from R2, so each load's own position is its lever.
    for (int k = kBackspanPointSlots; k < kPointSlots; ++k) moment += static_cast<double>(loads.p[k]) * loads.a[k];
    for (int j = kBackspanPartialSlots; j < kPartialSlots; ++j) {
        const double b = loads.b[j];
        const double length = static_cast<double>(loads.e[j]) - b;
        moment += (b + length / 2) * length * loads.q[j];
    }
    return Store(moment);
}

}  // namespace

void FillStationTable(const BeamInput& input, const state::BeamLoads& totals, state::BeamAnalysisResults& results,
                      StationTable& table, const Progress& progress)
{
    // Station i sits at span·i/kLast, from R1 at 0 to the span's end at kLast.
    for (int i = 0; i <= kLast; ++i) table.cells[i][StationTable::kPosition] = Store(input.span / kLast * i);
    const StationLoads loads = SingleCopies(input.boxes);
    const bool overhang = input.span_type == SpanType::Overhang;
    const int points = overhang ? kBackspanPointSlots : kPointSlots;
    const int partials = overhang ? kBackspanPartialSlots : kPartialSlots;

    // Load loops are skipped entirely when that kind's total is zero, which also skips their
    // progress steps.
    if (totals.point_load_total != 0) {
        for (int k = 0; k < points; ++k) {
            progress(20 + 5 * k);
            PointLoadParts(loads, k, table);
        }
        progress(55);
    }
    if (totals.partial_load_total != 0) {
        for (int j = 0; j < partials; ++j) {
            progress(55 + 5 * j);
            PartialLoadParts(loads, j, table);
        }
    }
    progress(95);

    MomentsAndShears(loads, results.r1_total, points, partials, table);
    if (overhang) results.overhang_moment = OverhangMomentOf(loads);
    progress(98);
}

MomentPeak FindMaxMoment(const StationTable& table)
{
    MomentPeak peak;
    // Keeps the last station whose moment exceeds the one before it; for a moment that rises and
    // then falls once, that is the peak.
    for (int i = 1; i < kLast; ++i) {
        const auto& next = table.cells[i + 1];
        if (next[StationTable::kMoment] > table.cells[i][StationTable::kMoment]) {
            peak = {next[StationTable::kMoment], next[StationTable::kPosition]};
        }
    }
    return peak;
}

float FindLastNegativeMomentX(const StationTable& table)
{
    float at = 0;
    // The end stations are left out, and a later negative station replaces an earlier one.
    for (int i = 1; i < kLast; ++i) {
        if (table.cells[i][StationTable::kMoment] < 0) at = table.cells[i][StationTable::kPosition];
    }
    return at;
}

}  // namespace kelvorin::statics
