/*
 * Runs the custom values searches in a fixed order: the sawn breadth buttons whose group option is
 * on, then the glued-laminated header and beam grid searches. After that it empties the Text6 and
 * Text7 boxes and hides Form3. The sawn searches all share one pair of search limits.
 */
#include "wood/custom_pretest.h"

#include <array>

#include "wood/grid_searches.h"

namespace kelvorin::wood {
namespace {

constexpr SearchLimits kCustomSawnLimits{3, 5};

struct PretestedButton {
    const char* option;
    const char* button;
    const char* breadth;
};

// In the order they are searched: 4x, the timbers, then 2x.
constexpr std::array<PretestedButton, 8> kPretested{{
    {"Wid4x", "Button4x", "4x"},
    {"Wid6x", "Button6x", "6x"},
    {"Wid6x", "button8x", "8x"},
    {"Wid6x", "button10x", "10x"},
    {"Wid2x", "Button2x", "2x"},
    {"Wid2x", "Button22x", "(2) 2x"},
    {"Wid2x", "Button32x", "(3) 2x"},
    {"Wid2x", "Button42x", "(4) 2x"},
}};

}  // namespace

void PretestCustomButtons(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    for (const PretestedButton& b : kPretested) {
        // A button is searched only when its group option reads -1. This can skip every sawn
        // button, in which case only the glulam searches run.
        if (form2.Ctl(b.option).Value() != -1) continue;
        SearchCustomButton(app, form2.Ctl(b.button), b.breadth, kCustomSawnLimits);
    }
    SearchGlbHeaderGridSizes(app);
    SearchGlbGridSizes(app);
    form2.Ctl("Text6").SetText("");
    form2.Ctl("Text7").SetText("");
    app.form("Form3").Hide();
}

}  // namespace kelvorin::wood
