/*
 * Captions the breadth buttons of the custom values form (Form2) for the breadth option that is
 * chosen. Sawn buttons take their depth from fixed cells of the quick-pick grid. Glulam buttons
 * show a grid depth only if it lies on the lamination list. Header buttons compute a depth from
 * the design moment and the custom Fb. Each path reports whether any caption is non-empty, and
 * TellWhetherAnyDepth uses that to clear Label16 or to set the no-depths message and hide Form3.
 */
#include "wood/custom_breadth_buttons.h"

#include <array>
#include <cmath>

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "numbers/number_text.h"

namespace kelvorin::wood {
namespace {

// Applied only when the Wet option of Form1 is on; otherwise the factor is 1.
constexpr float kWetUseFactor = 0.85f;

struct SawnButton {
    const char* name;
    // Index into grid.depth whose value becomes the button's caption.
    int cell;
};
// The sawn rows of the form: 2x to (4) 2x, 4x, then the timbers.
constexpr std::array<SawnButton, 4> kTwoByButtons{
    {{"Button2x", 0}, {"Button22x", 1}, {"Button32x", 2}, {"Button42x", 3}}};
constexpr SawnButton kFourByButton{"Button4x", 16};
constexpr std::array<SawnButton, 3> kTimberButtons{{{"Button6x", 20}, {"button8x", 34}, {"button10x", 38}}};

// A zero grid depth means no passing depth, so the button shows no caption.
std::string SawnCaption(float depth) { return depth == 0.0f ? std::string() : numbers::SingleText(depth); }

// A control value of -1 counts as on, and any other value as off.
bool IsTrue(forms::Form& form, const char* option) { return form.Ctl(option).Value() == -1; }

// Sets the message of the form for a group that offers no depth (and
// hides the selection form), or clears it.
void TellWhetherAnyDepth(state::App& app, bool any_depth)
{
    forms::Form& form2 = app.form("Form2");
    if (any_depth) {
        form2.Ctl("Label16").SetCaption("");
        return;
    }
    app.form("Form3").Hide();
    form2.Ctl("Label16").SetCaption(kNoCustomDepthsMessage);
}

template <std::size_t N>
bool CaptionSawn(forms::Form& form2, const std::array<SawnButton, N>& buttons, const QuickPickGrid& grid)
{
    bool any = false;
    for (const SawnButton& b : buttons) {
        form2.Ctl(b.name).SetCaption(SawnCaption(grid.depth[b.cell]));
        any = any || grid.depth[b.cell] != 0.0f;
    }
    return any;
}

template <std::size_t N>
void EmptySawn(forms::Form& form2, const std::array<SawnButton, N>& buttons)
{
    for (const SawnButton& b : buttons) form2.Ctl(b.name).SetCaption("");
}

bool CaptionGlulamButtons(forms::Form& form2, const QuickPickGrid& grid, bool southern_pine)
{
    bool any = false;
    for (std::int16_t i = 0; i < 5; ++i) {
        // Cells 24 to 28 feed the five ButG buttons in turn.
        const std::string caption = GlulamButtonCaption(grid.depth[24 + i], southern_pine);
        form2.Ctl("ButG", i).SetCaption(caption);
        any = any || !caption.empty();
    }
    return any;
}

bool CaptionHeaders(state::App& app, forms::Form& form2)
{
    const float f0 = app.fb_display_table.At(0, 4);
    const float wet = criteria::IsOn(app.form("Form1"), "Wet") ? kWetUseFactor : 1.0f;
    const float moment = app.analysis.design_moment;
    form2.Ctl("but32").SetCaption(HeaderDepthCaption(moment, f0, wet, 3.5));
    form2.Ctl("But52").SetCaption(HeaderDepthCaption(moment, f0, wet, 5.5));
    return !form2.Ctl("but32").Caption().empty() || !form2.Ctl("But52").Caption().empty();
}

}  // namespace

std::string HeaderDepthCaption(float design_moment, float f0, float wet, double breadth)
{
    // The product is rounded to Single before the division. Zero Fb or zero wet factor makes the
    // result infinite or NaN, which the check below turns into an empty caption, as it does for a
    // negative moment.
    const float product = static_cast<float>(double(f0) * breadth * wet);
    const double squared = 72.0 * double(design_moment) / double(product);
    if (!std::isfinite(squared) || squared < 0) return "";
    const auto depth_at = [squared](double factor) { return std::sqrt(squared * factor); };
    const double x = depth_at(1.0);
    // For example, f0 = 1200, b = 3.5 and wet = 1 give a product of 4200. A moment of 3500 gives
    // 72 x 3500 / 4200 = 60, so x ≈ 7.75 and the caption is "10-1/2".
    if (x < 5.5) return "";
    if (x < 7.5) return "9";
    if (x < 9) return "10-1/2";
    if (x < 10.5) return "12";
    if (x < 12) return "13-1/2";
    // From here on the depth is shrunk by 1%, 2% and 3% before each comparison. A depth still too
    // large at 0.97 gives no caption.
    if (depth_at(0.99) < 13.5) return "15";
    if (depth_at(0.98) < 15) return "16-1/2";
    if (depth_at(0.97) < 16.5) return "18";
    return "";
}

std::string GlulamButtonCaption(float depth, bool southern_pine_laminations)
{
    const double first = southern_pine_laminations ? 9.625 : 9.0;
    const double step = southern_pine_laminations ? 1.375 : 1.5;
    const double last = southern_pine_laminations ? 30.25 : 54.0;
    // The step and the start values are exact binary fractions, so h lands exactly on each list
    // depth. A depth below the first one, such as 7.5, gets no caption.
    for (double h = first; h <= last; h += step) {
        if (static_cast<float>(h) == depth) return GlulamDepthText(h);
    }
    return "";
}

void SizeCustomBreadthButtons(state::App& app, const QuickPickGrid& grid)
{
    // Outside the custom values group the buttons and Label16 are left as they are.
    if (criteria::ChosenGroup(app.form("Form1")) != criteria::kCustomValuesGroup) return;
    forms::Form& form2 = app.form("Form2");
    // The options are tested in this order and only the first one that is on is captioned. With
    // none on, nothing changes.
    if (IsTrue(form2, "WidGLBHDR")) {
        TellWhetherAnyDepth(app, CaptionHeaders(app, form2));
    } else if (IsTrue(form2, "Wid2x")) {
        const bool any = CaptionSawn(form2, kTwoByButtons, grid);
        // Buttons outside the chosen group are emptied so that stale captions from another group
        // do not remain.
        form2.Ctl(kFourByButton.name).SetCaption("");
        EmptySawn(form2, kTimberButtons);
        TellWhetherAnyDepth(app, any);
    } else if (IsTrue(form2, "Wid4x")) {
        EmptySawn(form2, kTwoByButtons);
        const bool any = CaptionSawn(form2, std::array<SawnButton, 1>{kFourByButton}, grid);
        EmptySawn(form2, kTimberButtons);
        TellWhetherAnyDepth(app, any);
    } else if (IsTrue(form2, "Wid6x")) {
        EmptySawn(form2, kTwoByButtons);
        form2.Ctl(kFourByButton.name).SetCaption("");
        TellWhetherAnyDepth(app, CaptionSawn(form2, kTimberButtons, grid));
    } else if (IsTrue(form2, "WidGLB")) {
        TellWhetherAnyDepth(app, CaptionGlulamButtons(form2, grid, form2.Ctl("SPG").IsChecked()));
    }
}

}  // namespace kelvorin::wood
