/*
 * Works out a preliminary depth for each cell of the quick-pick grid. CapacityTerms turns each
 * cell's Fb, breadth and factors into a capacity term. BuildQuickPickGrid then walks that cell's
 * ladder, sawn for 2x to 10x or glulam, asking RequiredDepth at each rung's factor until the
 * required depth falls under the rung's limit. A cell's depth is 0 when nothing is proposed, and
 * the cell is marked faulty when RequiredDepth gives no answer. The ladders are built once, on
 * first use, as function-local statics.
 */
#include "wood/quick_pick_grid.h"

#include <cmath>
#include <vector>

#include "numbers/number_text.h"

namespace kelvorin::wood {
namespace {

// Net breadths of the grid, in.
constexpr std::array<float, 4> kTwoByBreadths{1.5f, 3.0f, 4.5f, 6.0f};
constexpr float kFourByBreadth = 3.5f;
constexpr float kSixByBreadth = 5.5f;
constexpr float kEightByBreadth = 7.5f;
constexpr float kTenByBreadth = 9.5f;
constexpr std::array<float, 5> kGlulamBreadths{3.125f, 5.125f, 6.75f, 8.75f, 10.75f};
constexpr std::array<float, 5> kSouthernPineGlulamBreadths{3.125f, 5.125f, 6.75f, 8.5f, 10.5f};

// A nominal depth of a sawn ladder: it is proposed when the required
// depth, with the depth's size factor under the root, is below the limit.
struct Rung {
    float depth;
    double limit;
    float factor;
};

struct SawnLadder {
    double minimum;  // below it bending needs less than the family offers
    float minimum_factor;
    std::vector<Rung> rungs;
};

const SawnLadder& LadderOf(CellFamily family)
{
    // The rungs are tried in order, and each one recomputes the required depth with its own
    // factor. Rung depths are nominal sizes, and the limit is the net depth they must exceed.
    static const SawnLadder two_by{2.0, 1.5f, {{4, 3.5, 1.3f}, {6, 5.5, 1.3f}, {8, 7.25, 1.2f},
                                               {10, 9.25, 1.1f}, {12, 11.25, 1.0f}, {14, 13.5, 0.9f}}};
    static const SawnLadder four_by{
        2.5,
        1.5f,
        {{4, 3.5, 1.3f}, {6, 5.5, 1.3f}, {8, 7.25, 1.3f}, {10, 9.25, 1.2f}, {12, 11.25, 1.1f}, {14, 13.25, 1.0f},
         {16, 15.5, 1.0f}}};
    static const SawnLadder six_by{3.5, 1.0f, {{6, 5.5, 1.0f}, {8, 7.5, 1.0f}, {10, 9.5, 1.0f},
                                               {12, 11.5, 1.0f}, {14, 13.5, 0.987f}, {16, 15.5, 0.972f}}};
    static const SawnLadder eight_by{
        5.5, 1.0f, {{8, 7.5, 1.0f}, {10, 9.5, 1.0f}, {12, 11.5, 1.0f}, {14, 13.5, 0.987f}, {16, 15.5, 0.972f}}};
    static const SawnLadder ten_by{7.5, 1.0f, {{10, 9.5, 1.0f}, {12, 11.5, 1.0f}, {14, 13.5, 0.987f}, {16, 15.5, 0.972f}}};
    switch (family) {
    case CellFamily::TwoBy: return two_by;
    case CellFamily::FourBy: return four_by;
    case CellFamily::SixBy: return six_by;
    case CellFamily::EightBy: return eight_by;
    default: return ten_by;
    }
}

// A glued-laminated ladder: net depths with their volume-like factors.
// The proposal is the depth after the first one that carries the moment.
struct GlulamLadder {
    std::vector<double> depths;
    std::vector<float> factors;
    // The proposal when the first carrying depth is the last or the one
    // before it.
    float at_second_last;
    float at_last;
};

GlulamLadder MakeGlulamLadder(double first_deep, double step, double last, double factor_end_depth,
                              float at_second_last, float at_last)
{
    GlulamLadder ladder;
    ladder.at_second_last = at_second_last;
    ladder.at_last = at_last;
    ladder.depths = {5.5, 7.5};
    // The small tolerance lets the final depth in even if the running sum lands a hair above last.
    for (double h = first_deep; h <= last + 1e-9; h += step) ladder.depths.push_back(h);
    ladder.factors.reserve(ladder.depths.size());
    int reduced_steps = 0;
    for (double h : ladder.depths) {
        // Full strength up to 12 in.; then 0.01 less a lamination step,
        // held once the last reduced depth is reached.
        if (h < 13) {
            ladder.factors.push_back(1.0f);
            continue;
        }
        // Each depth from 13 up to factor_end_depth lowers the factor by 0.01, and deeper ones
        // keep the last value. In the western ladder 13.5 gets 0.99, 15 gets 0.98, and 54 and 55.5
        // both get 0.72.
        if (h <= factor_end_depth + 1e-9) ++reduced_steps;
        ladder.factors.push_back(static_cast<float>((100 - reduced_steps) / 100.0));
    }
    return ladder;
}

// 1-1/2 in. laminations up to 55.5 in.; 1-3/8 in. (Southern Pine) up to
// 31.625 in., where the last depth proposes nothing.
const GlulamLadder& WesternLadder()
{
    static const GlulamLadder ladder = MakeGlulamLadder(9.0, 1.5, 55.5, 54.0, 54.0f, 54.0f);
    return ladder;
}

const GlulamLadder& SouthernPineLadder()
{
    // When 30.25 in. is the first carrying depth, 30.25 itself is proposed. When 31.625 in. is, 0
    // means no size.
    static const GlulamLadder ladder = MakeGlulamLadder(9.625, 1.375, 31.625, 28.875, 30.25f, 0.0f);
    return ladder;
}

// The cell's depth, or empty when the required depth faults.
std::optional<float> SawnDepth(CellFamily family, float moment, float capacity)
{
    const SawnLadder& ladder = LadderOf(family);
    // At moment 1000 and capacity 2000 the minimum factor 1.5 gives sqrt(54) = 7.35, which is not
    // below 2.0, so the rungs are tried. Factor 1.3 gives 6.84, too deep for 4 and 6, and factor
    // 1.2 gives 6.57, under 7.25, so an 8 is proposed.
    const std::optional<double> at_minimum = RequiredDepth(moment, capacity, ladder.minimum_factor);
    if (!at_minimum) return std::nullopt;
    // Here the family's smallest size is more than bending needs, so 0 is returned: no proposal,
    // but no fault.
    if (*at_minimum < ladder.minimum) return 0.0f;
    for (const Rung& rung : ladder.rungs) {
        const std::optional<double> required = RequiredDepth(moment, capacity, rung.factor);
        if (!required) return std::nullopt;
        if (*required < rung.limit) return rung.depth;
    }
    // No rung carries the moment, so this family proposes no size.
    return 0.0f;
}

std::optional<float> GlulamDepth(const GlulamLadder& ladder, float moment, float capacity)
{
    const std::optional<double> at_first = RequiredDepth(moment, capacity, ladder.factors[0]);
    if (!at_first) return std::nullopt;
    // If 5.5 in. already carries the moment, no glulam is proposed.
    if (*at_first < ladder.depths[0]) return 0.0f;
    const std::size_t last = ladder.depths.size() - 1;
    for (std::size_t n = 1; n <= last; ++n) {
        const std::optional<double> required = RequiredDepth(moment, capacity, ladder.factors[n]);
        if (!required) return std::nullopt;
        if (*required >= ladder.depths[n]) continue;
        if (n == last) return ladder.at_last;
        if (n == last - 1) return ladder.at_second_last;
        // The depth after the first carrying one is proposed; e.g. if 10.5 in. is the first depth
        // the required depth falls under, 12 is proposed.
        return static_cast<float>(ladder.depths[n + 1]);
    }
    return 0.0f;
}

float Capacity(double product) { return static_cast<float>(product); }

std::array<float, kQuickPickCells> CapacityTerms(const QuickPickInputs& in)
{
    std::array<float, kQuickPickCells> t{};
    const auto& glulam = in.southern_pine_breadths ? kSouthernPineGlulamBreadths : kGlulamBreadths;
    for (int r = 0; r < 4; ++r) {
        const double fd = in.fb[2 * r];
        const double ft = in.fb[2 * r + 1];
        // Duration enters only the 2x breadths, repetitive use the 2x and
        // 4x, wet use all but the timbers.
        for (int p = 0; p < 4; ++p) {
            // Even entries of fb hold the dimension value of each grade row and odd ones its
            // timber value. Cells 0 to 15 hold four 2x breadths per row; e.g. Fb 900, wet 1, Cr
            // 1.15, breadth 1.5 and CD 1 give 1552.5.
            t[4 * r + p] = Capacity(double(in.wet) * in.cr * fd * kTwoByBreadths[p] * in.cd);
        }
        t[16 + r] = Capacity(double(in.wet) * in.cr * fd * kFourByBreadth);
        t[20 + r] = Capacity(ft * kSixByBreadth);
        t[34 + r] = Capacity(ft * kEightByBreadth);
        t[38 + r] = Capacity(ft * kTenByBreadth);
    }
    for (int i = 0; i < 5; ++i) {
        // Entries 8 and 9 of fb are the two glulam combinations, each spread over five breadths
        // with only the wet-use factor applied.
        t[24 + i] = Capacity(double(in.fb[8]) * glulam[i] * in.wet);
        t[29 + i] = Capacity(double(in.fb[9]) * glulam[i] * in.wet);
    }
    return t;
}

}  // namespace

bool QuickPickGrid::AnyFault() const
{
    for (bool fault : faulty) {
        if (fault) return true;
    }
    return false;
}

std::optional<double> RequiredDepth(float design_moment, float capacity, float factor)
{
    // A zero capacity, as from an Fb of 0, is a fault rather than a zero depth.
    if (capacity == 0.0f) return std::nullopt;
    const double squared = 72.0 * double(design_moment) / double(capacity) * double(factor);
    // A negative moment or an overflowing quotient faults the cell. For moment 1000, capacity 2000
    // and factor 1.3 the square is 46.8 and the depth about 6.84.
    if (!std::isfinite(squared) || squared < 0) return std::nullopt;
    return std::sqrt(squared);
}

CellFamily FamilyOfCell(int cell)
{
    // Cells 0-15 are 2x, 16-19 4x, 20-23 6x, 24-33 glulam (two combinations of five breadths),
    // 34-37 8x and 38-41 10x.
    if (cell < 16) return CellFamily::TwoBy;
    if (cell < 20) return CellFamily::FourBy;
    if (cell < 24) return CellFamily::SixBy;
    if (cell < 34) return CellFamily::Glulam;
    if (cell < 38) return CellFamily::EightBy;
    return CellFamily::TenBy;
}

QuickPickGrid BuildQuickPickGrid(const QuickPickInputs& inputs)
{
    QuickPickGrid grid;
    grid.capacity = CapacityTerms(inputs);
    const GlulamLadder& glulam = inputs.southern_pine_ladder ? SouthernPineLadder() : WesternLadder();
    for (int cell = 0; cell < kQuickPickCells; ++cell) {
        const CellFamily family = FamilyOfCell(cell);
        const float t = grid.capacity[cell];
        const std::optional<float> depth = family == CellFamily::Glulam
                                               ? GlulamDepth(glulam, inputs.design_moment, t)
                                               : SawnDepth(family, inputs.design_moment, t);
        // A faulty cell keeps depth 0, so its caption is empty as well.
        grid.depth[cell] = depth.value_or(0.0f);
        grid.faulty[cell] = !depth.has_value();
    }
    return grid;
}

std::string GlulamDepthText(double depth)
{
    const double whole = std::floor(depth);
    const double eighths = (depth - whole) * 8;
    // Depths that are not whole eighths fall back to plain number text.
    if (eighths != std::floor(eighths)) return numbers::DoubleText(depth);
    int numerator = static_cast<int>(eighths);
    int denominator = 8;
    if (numerator == 0) return numbers::DoubleText(whole);
    while (numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    // The fraction is reduced by halving; e.g. 10.375 gives 10-3/8, 12.5 gives 12-1/2, and a whole
    // 12 gives 12.
    return numbers::DoubleText(whole) + "-" + std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string PreliminaryCaption(int cell, float depth)
{
    // A depth of 0, meaning no size or a fault, shows nothing. Sawn depths are nominal and print
    // as plain numbers.
    if (depth == 0.0f) return "";
    if (FamilyOfCell(cell) == CellFamily::Glulam) return GlulamDepthText(depth);
    return numbers::SingleText(depth);
}

}  // namespace kelvorin::wood
