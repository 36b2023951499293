#pragma once
// The rules of the report's four size step buttons as data: which button a
// size disables, the SCL products' rules and series ends, and the breadth
// series of the wood and SCL members. Sizes are texts compared whole and
// exactly. Each table is read by the step it belongs to.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvorin::report {

enum class StepButton { DepthUp, DepthDown, BreadthUp, BreadthDown };

// The enabled state of the four buttons.
struct StepButtons {
    bool depth_up = true;
    bool depth_down = true;
    bool breadth_up = true;
    bool breadth_down = true;
    void Disable(StepButton button);
    bool Enabled(StepButton button) const;
    friend bool operator==(const StepButtons&, const StepButtons&) = default;
};

// What a rule reads besides the two size texts.
struct RuleContext {
    std::int16_t group = -1;     // the chosen material group, 0 to 9
    bool glulam_headers = false;  // Form2.WidGLBHDR
};

// A size a rule holds at: the breadth, and the depth unless any depth does;
// some hold only for custom members, or for custom glued-laminated headers.
enum class Only { Always, CustomGroup, CustomHeaders };
struct SizeMatch {
    const char* breadth;          // nullptr: any breadth
    const char* depth = nullptr;  // nullptr: any depth
    Only only = Only::Always;
};
bool Holds(const SizeMatch& match, const std::string& breadth, const std::string& depth, const RuleContext& context);

struct ClosingRule {
    StepButton disables;
    std::vector<SizeMatch> any_of;
};
void ApplyClosingRules(const std::vector<ClosingRule>& rules, const std::string& breadth, const std::string& depth,
                       const RuleContext& context, StepButtons& buttons);

const std::vector<ClosingRule>& DepthUpClosingRules();
const std::vector<ClosingRule>& DepthDownClosingRules();
const std::vector<ClosingRule>& BreadthUpClosingRules();
const std::vector<ClosingRule>& BreadthDownClosingRules();

// The enabled state the report is shown with (its activation), from the
// selection form's breadth and depth texts and the custom values form.
struct ShownMember {
    std::string breadth;
    std::string depth;
    std::int16_t group = -1;
    bool four_by = false;         // Form2.Wid4x
    bool two_by = false;          // Form2.Wid2x
    bool glulam_headers = false;  // Form2.WidGLBHDR
    bool round = false;           // Form2.Roundoption
    double diameter = 0;          // Form2.Diam, in
};
StepButtons ButtonsWhenShown(const ShownMember& member);

// The opening rules of the depth buttons, on the selection form's breadth.
void ApplyDepthOpeningRules(const std::string& breadth, std::int16_t group, StepButtons& buttons);

// --- SCL products: rules of the depth buttons --------------------------------

// A product rule: at these sizes the named button is disabled.
struct ProductRule {
    std::vector<int> products;
    std::vector<SizeMatch> breadth_down_at;
    std::vector<SizeMatch> breadth_up_at;
};
const std::vector<ProductRule>& DepthUpProductRules();
const std::vector<ProductRule>& DepthDownProductRules();
void ApplyProductRules(const std::vector<ProductRule>& rules, int product, const std::string& breadth,
                       const std::string& depth, StepButtons& buttons);

// A series end: at these sizes the depth button stops without a check.
struct SeriesEnd {
    std::vector<int> products;
    std::vector<const char*> breadths;  // empty: any breadth
    std::vector<const char*> depths;
    bool disables_breadth_up = false;
};
const std::vector<SeriesEnd>& DepthUpSeriesEnds();
const std::vector<SeriesEnd>& DepthDownSeriesEnds();
// The row that holds, or nullptr.
const SeriesEnd* FindSeriesEnd(const std::vector<SeriesEnd>& ends, int product, const std::string& breadth,
                               const std::string& depth);

// --- Breadth series ------------------------------------------------------------

// One step of the selection form's breadth series.
enum class When { Always, CustomGroup, NotCustomGroup, SouthernPineLams, NotSouthernPineLams, GlulamHeaders };
enum class DisableWhen { Never, Always, DepthIs, SouthernPineOrCustom };
struct WoodBreadthStep {
    const char* from;
    When only_when;
    const char* to;
    DisableWhen disable = DisableWhen::Never;
    const char* depth = nullptr;  // for DepthIs
};
const std::vector<WoodBreadthStep>& WiderWoodBreadths();
const std::vector<WoodBreadthStep>& NarrowerWoodBreadths();

struct WoodBreadthContext {
    std::int16_t group = -1;
    bool southern_pine_laminations = false;  // Form2.SPG
    bool glulam_headers = false;             // Form2.WidGLBHDR
};
struct BreadthStepResult {
    std::string breadth;       // the new breadth (unchanged when no row matched)
    bool disables_clicked = false;
};
BreadthStepResult StepWoodBreadth(const std::vector<WoodBreadthStep>& table, const std::string& breadth,
                                  const std::string& depth, const WoodBreadthContext& context);

// One breadth series of an SCL product, in the click's direction.
struct SclSeries {
    std::vector<const char*> breadths;
    bool step_into_last_disables = true;
    bool click_at_last_disables = true;
};
struct SclBreadthRow {
    std::vector<int> products;
    std::vector<SclSeries> series;
    // No series: the breadth stays and both breadth buttons are disabled.
    bool fixed = false;
};
const std::vector<SclBreadthRow>& WiderSclBreadths();
const std::vector<SclBreadthRow>& NarrowerSclBreadths();

// Sizes at which an SCL breadth click keeps the breadth and disables itself.
struct BreadthStop {
    std::vector<int> products;
    const char* breadth;
    std::vector<const char*> depths;
};
const std::vector<BreadthStop>& WiderSclStops();
const std::vector<BreadthStop>& NarrowerSclStops();

struct SclBreadthResult {
    std::string breadth;
    bool disables_clicked = false;
    bool disables_both = false;
};
SclBreadthResult StepSclBreadth(const std::vector<SclBreadthRow>& rows, const std::vector<BreadthStop>& stops,
                                int product, const std::string& breadth, const std::string& depth);

}  // namespace kelvorin::report
