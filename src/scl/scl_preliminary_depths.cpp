/*
 * Gives each of Form2's five SCL size buttons a preliminary depth. Each button's LVLab caption
 * maps to a breadth; Fb comes from Text1, CD from Form1's Dur box and Cr from its Rep option, and
 * these are stored into the shared design values and factors, then captured once. For each
 * breadth, the depth whose section modulus carries the design moment is found, and the first entry
 * of the product's series with a bound above it becomes the button's caption. The two custom
 * products also get a depth for a 3.5 in breadth in Text7. Run turns each value that cannot be
 * worked out into a shown message and a failed outcome.
 */
#include "scl/scl_preliminary_depths.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>

#include "criteria/accepted_criteria.h"
#include "criteria/criteria_reading.h"
#include "numbers/number_reading.h"

namespace kelvorin::scl {
namespace {

constexpr int kButtons = 5;
constexpr int kCustomScl1 = 23;
constexpr int kCustomScl2 = 24;
constexpr double kCustomBoxBreadth = 3.5;  // in.
// An unknown label gets this tiny breadth rather than zero, so the capacity stays nonzero. The
// required depth then comes out about 316 times that of a 1 in breadth, and it may pass every
// bound, which leaves the button blank.
constexpr float kUnknownBreadth = 0.00001f;
constexpr double kSmallestDepth = 1.5;  // in.; a smaller need gets no button

struct LabelBreadth {
    std::string_view label;
    float breadth;  // in.
};

// Tried in this order; the first equal text wins.
constexpr std::array<LabelBreadth, 23> kBreadths{{
    {"1-3/4x", 1.75f},      {"1-1/4x", 1.25f},     {"(2) 1-1/4x", 2.5f},  {"(3) 1-1/4x", 3.75f},
    {"(4) 1-1/4x", 5.0f},   {"4-3/8x", 4.375f},    {"8-5/8x", 8.625f},    {"1-1/2x", 1.5f},
    {"(2) 1-1/2x", 3.0f},   {"(3) 1-1/2x", 4.5f},  {"(4) 1-1/2x", 6.0f},  {"(2) 1-3/4x", 3.5f},
    {"(3) 1-3/4x", 5.25f},  {"(4) 1-3/4x", 7.0f},  {"3-1/2x", 3.5f},      {"5-1/2x", 5.5f},
    {"7x", 7.0f},           {"2-5/8x", 2.625f},    {"2-11/16x", 2.6875f}, {"5-1/4x", 5.25f},
    {"2-1/2x", 2.5f},       {"6-3/4x", 6.75f},     {"8-3/4x", 8.75f},
}};

// A required depth below the bound takes the text; the last bound of a
// series may lie beyond its depth.
struct SeriesEntry {
    double bound;  // in.
    std::string_view depth;
};

// A need equal to a bound moves on to the next entry, since the test is strictly greater. Here a
// need of 15 gets 16, a need of 17 gets 18 through the bound 20, and a need of 21 gets nothing.
constexpr SeriesEntry kNordicLam[]{{11.875, "11-7/8"}, {14, "14"}, {16, "16"}, {20, "18"}};
constexpr SeriesEntry kWestFraser17[]{{3.5, "3-1/2"},   {4.375, "4-3/8"},   {5.5, "5-1/2"}, {7.25, "7-1/4"},
                                      {9.25, "9-1/4"},  {9.5, "9-1/2"},     {11.25, "11-1/4"},
                                      {11.875, "11-7/8"}, {14, "14"},       {16, "16"},     {22, "18"}};
constexpr SeriesEntry kWestFraser[]{{7.25, "7-1/4"},   {9.25, "9-1/4"}, {9.5, "9-1/2"}, {11.25, "11-1/4"},
                                    {11.875, "11-7/8"}, {14, "14"},     {16, "16"},     {22, "18"},
                                    {26, "24"}};
constexpr SeriesEntry kTimberStrand13[]{{4.375, "4-3/8"}, {5.5, "5-1/2"}, {7.25, "7-1/4"},
                                        {8.625, "8-5/8"}, {9.25, "9-1/4"}, {14, "11-1/4"}};
constexpr SeriesEntry kBigBeam[]{{9.5, "9-1/2"}, {11.875, "11-7/8"}, {14, "14"}, {16, "16"},
                                 {18, "18"},     {20, "20"},         {22, "22"}, {24, "24"},
                                 {26, "26"},     {28, "28"},         {34, "30"}};
constexpr SeriesEntry kXBeam[]{{6, "6"},           {7.5, "7-1/2"},   {9, "9"},       {9.25, "9-1/4"},
                               {9.5, "9-1/2"},     {10.5, "10-1/2"}, {11.25, "11-1/4"}, {11.875, "11-7/8"},
                               {12, "12"},         {13.5, "13-1/2"}, {14, "14"},     {15, "15"},
                               {16, "16"},         {16.5, "16-1/2"}, {18, "18"},     {19.5, "19-1/2"},
                               {21, "21"},         {22.5, "22-1/2"}, {24, "24"}};
constexpr SeriesEntry kTimberStrand15[]{{9.25, "9-1/4"},   {9.5, "9-1/2"}, {11.25, "11-1/4"},
                                        {11.875, "11-7/8"}, {14, "14"},     {20, "16"}};
constexpr SeriesEntry kGeneral[]{{5.5, "5-1/2"}, {7.25, "7-1/4"}, {9.25, "9-1/4"}, {9.5, "9-1/2"},
                                 {11.875, "11-7/8"}, {14, "14"}, {16, "16"},     {18, "18"},
                                 {20, "20"},     {22, "22"},     {26, "24"}};
constexpr SeriesEntry kCustomBox[]{{4.375, "4-3/8"},   {5.5, "5-1/2"}, {7.25, "7-1/4"}, {9.25, "9-1/4"},
                                   {9.5, "9-1/2"},     {11.25, "11-1/4"}, {11.875, "11-7/8"}, {14, "14"},
                                   {16, "16"},         {18, "18"},     {20, "20"},     {22, "22"},
                                   {26, "24"}};

std::span<const SeriesEntry> ButtonSeries(int product)
{
    // Product numbers are Combo1 list positions; any number not listed, including the custom 23
    // and 24, uses kGeneral.
    switch (product) {
    case 13: case 14: case 15: case 19: return kNordicLam;
    case 18: return kWestFraser17;
    case 16: case 17: return kWestFraser;
    case 10: return kTimberStrand13;
    case 22: return kBigBeam;
    case 25: return kXBeam;
    case 11: case 12: return kTimberStrand15;
    default: return kGeneral;
    }
}

std::optional<std::string> SeriesDepth(std::span<const SeriesEntry> series, double q)
{
    // A need under 1.5 in gets no depth, and so does a need at or past the last bound.
    if (q < kSmallestDepth) return std::nullopt;
    for (const SeriesEntry& entry : series) {
        if (entry.bound > q) return std::string(entry.depth);
    }
    return std::nullopt;
}

// Held as a Single, or nothing when the value lies beyond its range.
std::optional<float> AsSingle(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

// The depth whose rectangle of the capacity's breadth has the section
// modulus b d^2 / 6 = 12 M / (Fb CD Cr): d = sqrt(72 M / F). Nothing when
// the capacity is zero or out of range or the quotient negative.
std::optional<double> RequiredDepth(float moment, std::optional<float> capacity)
{
    if (!capacity || *capacity == 0.0f) return std::nullopt;
    // For example, a moment of 1000 with capacity 2600 × 1.0 × 3.5 × 1.0 = 9100 gives 72000 / 9100
    // ≈ 7.91, a depth of about 2.81, which kGeneral rounds up to 5-1/2.
    const double squared = 72.0 * double(moment) / double(*capacity);
    if (!std::isfinite(squared) || squared < 0) return std::nullopt;
    return std::sqrt(squared);
}

struct Reference {
    float fb, cd, cr;
};

class Run {
public:
    explicit Run(state::App& app) : app_(app) {}

    // Stores a read value; one beyond a Single's range leaves the old one.
    void Store(double value, float& target)
    {
        if (std::optional<float> single = AsSingle(value)) {
            target = *single;
        } else {
            Trap();
        }
    }

    // The depth text for the breadth, or none; a required depth that
    // cannot be worked out is trapped once.
    std::optional<std::string> Depth(float breadth, std::span<const SeriesEntry> series, const Reference& r)
    {
        // The capacity is formed in double and must then fit a Single; a capacity that does not
        // fit ends in a trap, as a zero capacity does.
        const std::optional<float> capacity =
            AsSingle(double(r.fb) * double(r.cd) * double(breadth) * double(r.cr));
        const std::optional<double> q = RequiredDepth(app_.analysis.design_moment, capacity);
        if (!q) {
            // Each failed depth traps separately, so up to six messages can appear in one run.
            Trap();
            return std::nullopt;
        }
        return SeriesDepth(series, *q);
    }

    wood::CheckOutcome Outcome() const { return outcome_; }

private:
    void Trap()
    {
        // The message shows at once, before the outcome is failed, and the run goes on.
        app_.platform().ShowMessage(kPreliminaryDepthError);
        outcome_.Fail(kPreliminaryDepthError);
    }

    state::App& app_;
    wood::CheckOutcome outcome_;
};

}  // namespace

float ButtonBreadth(const std::string& label)
{
    for (const LabelBreadth& row : kBreadths) {
        // Matching is exact, with no trimming or case folding.
        if (row.label == label) return row.breadth;
    }
    return kUnknownBreadth;
}

std::optional<std::string> ButtonSeriesDepth(int product, double q) { return SeriesDepth(ButtonSeries(product), q); }

std::optional<std::string> CustomBoxSeriesDepth(double q) { return SeriesDepth(kCustomBox, q); }

wood::CheckOutcome SizeSclButtonsPreliminarily(state::App& app)
{
    // It writes the design values a report and a record read.
    criteria::NoteMemberCheck(app, true);
    forms::Form& form1 = app.form("Form1");
    forms::Form& form2 = app.form("Form2");
    Run run(app);

    std::array<float, kButtons> breadths{};
    for (int i = 0; i < kButtons; ++i) {
        breadths[i] = ButtonBreadth(form2.Ctl("LVLab", static_cast<std::int16_t>(i)).Caption());
    }

    state::DesignValues& values = app.design_values;
    state::AdjustmentFactors& factors = app.adjustment_factors;
    run.Store(numbers::ReadNumber(form2.Ctl("Text1").Text()), values.fb);
    run.Store(numbers::ReadNumber(form1.Ctl("Dur").Text()), factors.cd);
    // Cr is 1.04 with the Rep option on and 1.0 without it, and it is also written to the shared
    // factors.
    factors.cr = criteria::IsOn(form1, "Rep") ? 1.04f : 1.0f;
    // Every depth below uses this snapshot, so the three values are fixed for the whole run.
    const Reference reference{values.fb, factors.cd, factors.cr};

    const int product = form2.Ctl("Combo1").ListIndex();
    for (int i = 0; i < kButtons; ++i) {
        const std::optional<std::string> depth = run.Depth(breadths[i], ButtonSeries(product), reference);
        // A button with no depth gets an empty caption, which replaces any previous one.
        form2.Ctl("LVLbut", static_cast<std::int16_t>(i)).SetCaption(depth.value_or(""));
    }
    if (product == kCustomScl1 || product == kCustomScl2) {
        const std::optional<std::string> depth =
            run.Depth(static_cast<float>(kCustomBoxBreadth), kCustomBox, reference);
        // Text7 gets "0" when no depth is found.
        form2.Ctl("Text7").SetText(depth.value_or("0"));
    }
    return run.Outcome();
}

}  // namespace kelvorin::scl
