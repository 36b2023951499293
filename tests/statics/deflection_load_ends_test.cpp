// A partial load's slices count at the stations strictly inside the load; a
// station exactly at its start or end does not count, whatever decimal was
// typed for it. Steel member (no creep), E' I = 1.6e9 lb-in^2, span 10 ft
// (Li = 120 in).
//
// Overhang loads. 200 plf (100 live) from R2 to the tip, the overhang a
// being the load's end. Stations y_i = i a / 100: station 0 is at the start
// and station 100 at the end, so slices i = 1..99 count, for every a.
// Slice i is a point load P = q a / 100 at v = 0.12 a i in. With
// sum i = 4,950, sum i^2 = 328,350 and sum i^3 = 24,502,500 over 1..99:
//   tip   sum P v (2 Li Ai + 3 Ai v - v^2) / 6EI, Ai = 12 a
//         = (q a / 100) (345.6 a^2 x 4,950 + 0.5184 a^3 x 328,350
//           - 0.001728 a^3 x 24,502,500) / 6EI
//         = a^3 (1,710,720 + 127,876.32 a) / 4.8e9 for q = 200;
//   span  - sum 0.06415 Li^2 (a / 100) q v / EI = -0.06415 x 14,400 x 1,188 a^2 / 1.6e9.
//   a = 3.4:  tip 0.0175680650, span -0.00792890921
//   a = 3.45: tip 0.0184092791, span -0.00816382715
//   a = 3.5:  tip 0.0192784501, span -0.00840217455
//   a = 3.67: tip 0.0224501190, span -0.00923820807
// Counting station 100 as well would add 2.2 % to the tip and 2.0 % to the
// span value.
//
// Span loads. 100 plf (40 live) from 1.2 to 7.35 ft: stations x_i = 0.05 i,
// station 24 at the start, 147 at the end, so i = 25..146 count
// (sum i = 10,431, sum i^2 = 1,043,161, sum i^3 = 115,064,361). Slices of
// q D = 5 lb: equivalent load sum 6.35 x 5 x 0.05 i (10 - 0.05 i) / 100
// = 0.015875 (10 x 10,431 - 0.05 x 1,043,161) = 827.912206 lb;
// deflection 0.013 x 120^3 x 827.912206 / 1.6e9 = 0.0116238874 in (live x 0.4).
// On the backspan of a beam with a 3.45 ft overhang (Ai = 41.4 in) the
// slices at u = 0.6 i in also lift the tip by
// sum 5 u (Li^2 - u^2) Ai / (6 EI Li) = 5 x 41.4 (8,640 x 10,431
// - 0.216 x 115,064,361) / 1.152e12 = 0.0117281920 in.
// The same load from 1.19 to 7.36 ft takes stations 24..147 (sum i = 10,602,
// sum i^2 = 1,065,346): 0.015875 (106,020 - 53,267.3) = 837.449113 lb,
// 0.0117577855 in; a station 0.01 ft inside a load counts.
//
// Every typed end. Lengths and ends typed in hundredths of a foot put
// station i of a span Lh / 100 ft at i Lh / 200 hundredths and station i of
// an overhang Ah / 100 ft at i Ah / 100 ten-thousandths, so whether a
// station lies strictly inside a load from or to the end k / 100 ft is a
// comparison of whole numbers.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "deflection_run.h"
#include "statics/deflection_parts.h"

namespace kelvorin::testing {
namespace {

using statics::DeflectionInput;
using statics::SpanType;

struct LoadEndCase {
    std::string name;
    DeflectionInput input;
    double span_total;  // in, live = 0.4 (span loads) or 0.5 (overhang loads) of it
    double tip_total;   // in
    double live_part;
};

// The overhang is the Single the member check stores; the end is as typed.
DeflectionInput OnTheOverhang(double end)
{
    DeflectionInput input = Overhanging(10, static_cast<float>(end));
    input.boxes.partials[3] = {200, 100, 0, end};
    return input;
}

DeflectionInput OnTheSpan(SpanType type, double start, double end)
{
    DeflectionInput input = type == SpanType::Overhang ? Overhanging(10, 3.45f) : Member(type, 10, 0);
    input.boxes.partials[1] = {100, 40, start, end};
    return input;
}

void PrintTo(const LoadEndCase& c, std::ostream* os) { *os << c.name; }

class DeflectionLoadEndTest : public ::testing::TestWithParam<LoadEndCase> {};

TEST_P(DeflectionLoadEndTest, CountsTheSlicesStrictlyInsideTheLoad)
{
    const LoadEndCase& c = GetParam();
    const state::Deflections d = Deflect(c.input);
    const double tolerance = 1e-5;  // relative; one slice more or less is over 0.3 %
    EXPECT_NEAR(d.defl_total, c.span_total, std::abs(c.span_total) * tolerance);
    EXPECT_NEAR(d.defl_live, c.span_total * c.live_part, std::abs(c.span_total) * tolerance);
    EXPECT_NEAR(d.defl_overhang_total, c.tip_total, std::abs(c.tip_total) * tolerance + 1e-12);
    EXPECT_NEAR(d.defl_overhang_live, c.tip_total * c.live_part, std::abs(c.tip_total) * tolerance + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DeflectionLoadEndTest,
    ::testing::Values(
        LoadEndCase{"Overhang3_40", OnTheOverhang(3.4), -0.00792890921, 0.0175680650, 0.5},
        LoadEndCase{"Overhang3_45", OnTheOverhang(3.45), -0.00816382715, 0.0184092791, 0.5},
        LoadEndCase{"Overhang3_50", OnTheOverhang(3.5), -0.00840217455, 0.0192784501, 0.5},
        LoadEndCase{"Overhang3_67", OnTheOverhang(3.67), -0.00923820807, 0.0224501190, 0.5},
        LoadEndCase{"SpanFrom1_20To7_35", OnTheSpan(SpanType::Simple, 1.2, 7.35), 0.0116238874, 0, 0.4},
        LoadEndCase{"SpanFrom1_19To7_36", OnTheSpan(SpanType::Simple, 1.19, 7.36), 0.0117577855, 0, 0.4},
        LoadEndCase{"BackspanFrom1_20To7_35", OnTheSpan(SpanType::Overhang, 1.2, 7.35), 0.0116238874,
                    -0.0117281920, 0.4}),
    [](const ::testing::TestParamInfo<LoadEndCase>& info) { return info.param.name; });

// One row of stations over a typed length, in whole units: station i at
// i x unit_step, the typed end k at k x unit_end.
struct StationRow {
    const char* what;
    int hundredths;  // the span or overhang as typed
    int stations;    // 200 on the span, 100 on the overhang
    bool overhang;
};

TEST(DeflectionLoadEnds, EveryTypedEndDecidesItsStationsExactly)
{
    const StationRow rows[] = {
        {"span 10", 1000, 200, false},     {"span 12", 1200, 200, false},   {"span 13.5", 1350, 200, false},
        {"span 7.25", 725, 200, false},    {"span 19.99", 1999, 200, false}, {"span 24.17", 2417, 200, false},
        {"overhang 3.4", 340, 100, true},  {"overhang 3.45", 345, 100, true}, {"overhang 3.5", 350, 100, true},
        {"overhang 3.67", 367, 100, true}, {"overhang 1.33", 133, 100, true}, {"overhang 5.99", 599, 100, true},
    };
    for (const StationRow& row : rows) {
        const float length = static_cast<float>(row.hundredths / 100.0);
        const statics::DeflectionBeam beam =
            row.overhang ? statics::MakeDeflectionBeam(10, length, 1, 1) : statics::MakeDeflectionBeam(length, 0, 1, 1);
        const float step = row.overhang ? beam.overhang_step : beam.station_step;
        std::vector<std::string> wrong;
        for (int k = 1; k < row.hundredths; ++k) {
            const double typed = k / 100.0;
            for (int i = 0; i <= row.stations; ++i) {
                // Station i and the end k on one scale of whole units.
                const long station = static_cast<long>(i) * row.hundredths;
                const long end = static_cast<long>(k) * row.stations;
                const float x = statics::StationAt(step, i);
                const bool before = 0 < station && station < end;
                const bool after = end < station && i < row.stations;
                if (statics::StationInsideLoad(x, 0, typed, length) != before ||
                    statics::StationInsideLoad(x, typed, length, length) != after) {
                    wrong.push_back("station " + std::to_string(i) + ", end " + std::to_string(typed));
                }
            }
        }
        EXPECT_TRUE(wrong.empty()) << row.what << ": " << wrong.size() << " stations misjudged, first "
                                   << (wrong.empty() ? "" : wrong.front());
    }
}

}  // namespace
}  // namespace kelvorin::testing
