/*
 * Works out the stud's wind moments and stores each result as a float. BaseReaction sums each
 * load's moment about the top to get the base reaction. FillStations needs that reaction to build
 * the moment at 201 evenly spaced heights, and LargestMoment then scans those rows.
 */
#include "studs/stud_moments.h"

#include "numbers/checked_math.h"

namespace kelvorin::studs {
namespace {

using numbers::Store;

double Resultant(const WindLoad& load) { return (static_cast<double>(load.q) - load.p) * load.w; }

// The moment about the top of the stud: the resultant at the load's middle.
float MomentAboutTop(const WindLoad& load, float height)
{
    // The arm runs from the top to the band's centre. Example: with H 10, p 0, q 4 and w 20, the
    // resultant is 80 lb at an arm of 2 + 6 = 8 ft, giving 640 ft-lb. BaseReaction then gives 640
    // / 10 = 64 lb.
    const double arm = (static_cast<double>(load.q) - load.p) / 2 + (static_cast<double>(height) - load.q);
    return Store(arm * Resultant(load));
}

// The moment at x of the part of the load below x.
float MomentBelow(const WindLoad& load, float x)
{
    // Above the band, the whole resultant acts at the band's centre. Inside the band, only the
    // part from p to x acts, at half its length. For the same load, x 3 gives 1.5 x 3 x 20 = 90,
    // and x 5 gives (5 - 2) x 80 = 240.
    if (x > load.q) {
        const double centre = load.p + (static_cast<double>(load.q) - load.p) / 2;
        return Store((x - centre) * Resultant(load));
    }
    if (x > load.p) {
        const double loaded = static_cast<double>(x) - load.p;
        return Store(loaded / 2 * loaded * load.w);
    }
    return 0.0f;
}

}  // namespace

float BaseReaction(const WindLoads& loads, float height)
{
    const float ma = MomentAboutTop(loads[0], height);
    const float mb = MomentAboutTop(loads[1], height);
    const float mc = MomentAboutTop(loads[2], height);
    return Store(numbers::Divide(static_cast<double>(mb) + ma + mc, height));
}

void FillStations(StudStations& stations, const WindLoads& loads, float height, float reaction)
{
    stations.fill({});
    for (int i = 0; i <= kLastStation; ++i) {
        auto& cells = stations[static_cast<std::size_t>(i)].cells;
        cells[kStationX] = Store(static_cast<double>(height) / kLastStation * i);
    }
    for (std::size_t load = 0; load < kWindLoadCount; ++load) {
        for (auto& row : stations) row.cells[1 + load] = MomentBelow(loads[load], row.cells[kStationX]);
    }
    for (auto& row : stations) {
        const auto& c = row.cells;
        // Example: at x 5 with R 64, the moment is 64 x 5 - 240 = 80 ft-lb.
        row.cells[kStationMoment] =
            Store(static_cast<double>(reaction) * c[kStationX] - (static_cast<double>(c[2]) + c[1] + c[3]));
    }
}

float LargestMoment(const StudStations& stations)
{
    float largest = 0.0f;
    // Each station from 2 to 200 is compared with the one below it, and a later rise overwrites an
    // earlier one. Moments of 5, 9 and 8 at stations 1 to 3 give 9.
    for (std::size_t k = 1; k < kLastStation; ++k) {
        const float next = stations[k + 1].cells[kStationMoment];
        if (next > stations[k].cells[kStationMoment]) largest = next;
    }
    return largest;
}

}  // namespace kelvorin::studs
