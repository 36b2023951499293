/*
 * Decides which of the four size-step buttons stay enabled and which breadth a breadth click steps
 * to. ButtonsWhenShown sets all four flags from the shown member. ApplyClosingRules,
 * ApplyDepthOpeningRules and ApplyProductRules then only turn flags off, driven by the tables they
 * are given. StepWoodBreadth and StepSclBreadth look up the next breadth and report whether the
 * clicked button should then be disabled. FindSeriesEnd returns the first matching series end.
 */
#include "report/size_step_rules.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace kelvorin::report {
namespace {

constexpr std::int16_t kSouthernPine = 5;
constexpr std::int16_t kCustomValues = 8;

bool OneOf(const std::string& text, std::initializer_list<std::string_view> texts)
{
    // The whole text must match exactly; prefixes do not count.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool Contains(const std::vector<const char*>& texts, const std::string& text)
{
    return std::any_of(texts.begin(), texts.end(), [&text](const char* each) { return text == each; });
}

bool Lists(const std::vector<int>& products, int product)
{
    return std::find(products.begin(), products.end(), product) != products.end();
}

// Square sawn timbers from 6x6 to 14x14 in steps of two, e.g. "8x" with "8".
bool SquareTimber(const std::string& breadth, const std::string& depth)
{
    return (breadth == "14x" && depth == "14") || (breadth == "12x" && depth == "12") ||
           (breadth == "10x" && depth == "10") || (breadth == "8x" && depth == "8") ||
           (breadth == "6x" && depth == "6");
}

}  // namespace

void StepButtons::Disable(StepButton button)
{
    switch (button) {
    case StepButton::DepthUp: depth_up = false; break;
    case StepButton::DepthDown: depth_down = false; break;
    case StepButton::BreadthUp: breadth_up = false; break;
    case StepButton::BreadthDown: breadth_down = false; break;
    }
}

bool StepButtons::Enabled(StepButton button) const
{
    switch (button) {
    case StepButton::DepthUp: return depth_up;
    case StepButton::DepthDown: return depth_down;
    case StepButton::BreadthUp: return breadth_up;
    case StepButton::BreadthDown: return breadth_down;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

bool Holds(const SizeMatch& match, const std::string& breadth, const std::string& depth, const RuleContext& context)
{
    // A null breadth or depth in the match accepts any value.
    if (match.breadth != nullptr && breadth != match.breadth) return false;
    if (match.depth != nullptr && depth != match.depth) return false;
    switch (match.only) {
    case Only::Always: return true;
    case Only::CustomGroup: return context.group == kCustomValues;
    // Both the custom group and the glulam headers flag are required.
    case Only::CustomHeaders: return context.group == kCustomValues && context.glulam_headers;
    }
    return false;
}

void ApplyClosingRules(const std::vector<ClosingRule>& rules, const std::string& breadth, const std::string& depth,
                       const RuleContext& context, StepButtons& buttons)
{
    // Every holding rule applies. Since rules only disable, their order does not change the
    // result, and a rule with an empty any_of never holds.
    for (const ClosingRule& rule : rules) {
        const bool holds = std::any_of(rule.any_of.begin(), rule.any_of.end(), [&](const SizeMatch& match) {
            return Holds(match, breadth, depth, context);
        });
        if (holds) buttons.Disable(rule.disables);
    }
}

StepButtons ButtonsWhenShown(const ShownMember& m)
{
    const std::string& b = m.breadth;
    const std::string& d = m.depth;
    StepButtons buttons;
    // Example: "4x" at depth "16" disables breadth down; "4x" at depth "4" disables breadth up.
    buttons.breadth_down = !(OneOf(b, {"2x", "3x", "3-1/8x"}) || (OneOf(b, {"6x", "4x"}) && d == "16"));
    buttons.breadth_up = !(OneOf(b, {"14x", "10-1/2x", "10-3/4x"}) || (OneOf(b, {"(4) 2x", "4x"}) && d == "4"));
    buttons.depth_down = !(OneOf(d, {"4", "9-5/8", "9", "5-1/2"}) || SquareTimber(b, d));
    buttons.depth_up =
        !(OneOf(d, {"16", "30-1/4", "54"}) || (d == "14" && OneOf(b, {"2x", "(2) 2x", "(3) 2x", "(4) 2x"})));

    // The later blocks only turn flags off that the base tests may have left on. A 6x in the pine
    // or custom group loses breadth down.
    const bool pine_or_custom = m.group == kSouthernPine || m.group == kCustomValues;
    if (b == "6x" && pine_or_custom) {
        buttons.breadth_down = false;
    } else if ((b == "(4) 2x" && pine_or_custom) || b == "14x") {
        buttons.breadth_up = false;
    }

    // Only one custom case applies, checked in the order four_by, two_by, glulam_headers.
    const bool custom = m.group == kCustomValues;
    if (custom && m.four_by) {
        buttons.breadth_up = false;
        buttons.breadth_down = false;
    } else if (custom && m.two_by) {
        if (b == "2x") {
            buttons.breadth_down = false;
        } else if (b == "(4) 2x") {
            buttons.breadth_up = false;
        }
    } else if (custom && m.glulam_headers) {
        if (b == "3-1/2x") {
            buttons.breadth_down = false;
        } else if (b == "5-1/2x") {
            buttons.breadth_up = false;
        }
    }

    // Round members come last and override all the earlier choices. Depth up turns off above a
    // diameter of 35 and depth down below 6, so 35 and 6 themselves leave both on.
    if (m.round) {
        buttons.breadth_down = false;
        buttons.breadth_up = false;
        buttons.depth_up = !(m.diameter > 35);
        buttons.depth_down = !(m.diameter < 6);
    }
    return buttons;
}

void ApplyDepthOpeningRules(const std::string& breadth, std::int16_t group, StepButtons& buttons)
{
    const bool pine_or_custom = group == kSouthernPine || group == kCustomValues;
    if (breadth == "6x" && pine_or_custom) {
        buttons.breadth_down = false;
    } else if (breadth == "(4) 2x" && pine_or_custom) {
        buttons.breadth_up = false;
    }
}

void ApplyProductRules(const std::vector<ProductRule>& rules, int product, const std::string& breadth,
                       const std::string& depth, StepButtons& buttons)
{
    const RuleContext context;
    // Rows are matched in order on the product alone; the sizes are checked only inside the first
    // row that lists it.
    for (const ProductRule& rule : rules) {
        if (!Lists(rule.products, product)) continue;
        for (const SizeMatch& at : rule.breadth_down_at) {
            if (Holds(at, breadth, depth, context)) buttons.breadth_down = false;
        }
        for (const SizeMatch& at : rule.breadth_up_at) {
            if (Holds(at, breadth, depth, context)) buttons.breadth_up = false;
        }
        return;  // one product, one row
    }
}

const SeriesEnd* FindSeriesEnd(const std::vector<SeriesEnd>& ends, int product, const std::string& breadth,
                               const std::string& depth)
{
    for (const SeriesEnd& end : ends) {
        if (!Lists(end.products, product)) continue;
        // An empty breadth list accepts any breadth, but the depth must be listed. The returned
        // pointer points into ends and is null when nothing matches.
        if (!end.breadths.empty() && !Contains(end.breadths, breadth)) continue;
        if (Contains(end.depths, depth)) return &end;
    }
    return nullptr;
}

BreadthStepResult StepWoodBreadth(const std::vector<WoodBreadthStep>& table, const std::string& breadth,
                                  const std::string& depth, const WoodBreadthContext& c)
{
    const bool custom = c.group == kCustomValues;
    const bool pine_laminations = c.group == kSouthernPine || c.southern_pine_laminations;
    for (const WoodBreadthStep& step : table) {
        // The first row whose from equals the breadth and whose condition applies wins. If none
        // applies, the breadth stays and nothing is disabled.
        if (breadth != step.from) continue;
        bool applies = true;
        switch (step.only_when) {
        case When::Always: break;
        case When::CustomGroup: applies = custom; break;
        case When::NotCustomGroup: applies = !custom; break;
        case When::SouthernPineLams: applies = pine_laminations; break;
        case When::NotSouthernPineLams: applies = !pine_laminations; break;
        case When::GlulamHeaders: applies = c.glulam_headers; break;
        }
        if (!applies) continue;
        BreadthStepResult result{step.to, false};
        switch (step.disable) {
        case DisableWhen::Never: break;
        case DisableWhen::Always: result.disables_clicked = true; break;
        // The step disables the clicked button only when the current depth equals the row's depth.
        case DisableWhen::DepthIs: result.disables_clicked = depth == step.depth; break;
        case DisableWhen::SouthernPineOrCustom:
            result.disables_clicked = c.group == kSouthernPine || custom;
            break;
        }
        return result;
    }
    return {breadth, false};
}

SclBreadthResult StepSclBreadth(const std::vector<SclBreadthRow>& rows, const std::vector<BreadthStop>& stops,
                                int product, const std::string& breadth, const std::string& depth)
{
    SclBreadthResult result{breadth, false, false};
    // Only the first row listing the product is used. A product without a row keeps its breadth
    // and disables nothing.
    const auto row = std::find_if(rows.begin(), rows.end(), [product](const SclBreadthRow& r) {
        return Lists(r.products, product);
    });
    if (row == rows.end()) return result;
    // A fixed row keeps the breadth and disables both breadth buttons.
    if (row->fixed) {
        result.disables_both = true;
        return result;
    }
    // Stops are checked before any series. A stop holds for the product at that exact breadth and
    // a listed depth; the breadth then stays and the clicked button is disabled.
    for (const BreadthStop& stop : stops) {
        if (Lists(stop.products, product) && breadth == stop.breadth && Contains(stop.depths, depth)) {
            result.disables_clicked = true;
            return result;
        }
    }
    // The first series containing the breadth decides. Example: with a series
    // {"1-3/4x","3-1/2x","5-1/4x"}, "1-3/4x" steps to "3-1/2x"; "3-1/2x" steps to the last entry
    // and disables the button if step_into_last_disables is set; "5-1/4x" stays, disabled per
    // click_at_last_disables.
    for (const SclSeries& series : row->series) {
        const auto at = std::find_if(series.breadths.begin(), series.breadths.end(),
                                     [&breadth](const char* each) { return breadth == each; });
        if (at == series.breadths.end()) continue;
        const auto next = at + 1;
        if (next == series.breadths.end()) {
            result.disables_clicked = series.click_at_last_disables;
            return result;
        }
        result.breadth = *next;
        result.disables_clicked = next + 1 == series.breadths.end() && series.step_into_last_disables;
        return result;
    }
    // A breadth in no series stays unchanged and disables nothing.
    return result;
}

}  // namespace kelvorin::report
