#include "custom/scl_button_sizing.h"

#include <string>

#include "custom/ok_checks.h"
#include "custom/scl_depth_removals.h"
#include "wood/custom_breadth_buttons.h"
#include "wood/member_verdict.h"

namespace kelvorin::custom {
namespace {

constexpr std::int16_t kSclButtons = 5;

// What one check of a pressed button says. A check that did not complete
// fails and offers no next sizes.
struct Checked {
    bool passes = false;
    bool smaller_passes = false;
    std::string next_smaller;
    std::string next_larger;
};

Checked PressAndCheck(state::App& app, forms::Control& button, const scl::SclStep& calculate)
{
    // The press copies the breadth, this depth and the product into Text5 to Text7.
    button.SetValue(true);
    const wood::CheckOutcome outcome = calculate(app);
    Checked checked;
    checked.passes = wood::JudgeMember(app, outcome).Passes();
    if (!outcome.Completed()) return checked;
    const state::SizeSearchState& next = app.size_search;
    checked.smaller_passes = next.next_smaller_depth > 0 && next.next_smaller_passes_flag == -1;
    checked.next_smaller = next.next_smaller_size_text;
    checked.next_larger = next.next_larger_size_text;
    return checked;
}

// Down while the next smaller depth passes, at most seven moves; then up
// from a depth that fails, at most four moves, each depth checked. A button
// that finds no passing depth shows none.
void SizeButton(state::App& app, forms::Control& button, const scl::SclStep& calculate)
{
    if (button.Caption().empty()) return;
    Checked now = PressAndCheck(app, button, calculate);
    for (int move = 0; move < kSclDownMoves && now.smaller_passes && !now.next_smaller.empty(); ++move) {
        button.SetCaption(now.next_smaller);
        now = PressAndCheck(app, button, calculate);
    }
    for (int move = 0; !now.passes; ++move) {
        if (move == kSclUpMoves || now.next_larger.empty()) {
            button.SetCaption("");
            return;
        }
        button.SetCaption(now.next_larger);
        now = PressAndCheck(app, button, calculate);
    }
}

void RemoveDepths(forms::Form& form2)
{
    const int product = form2.Ctl("Combo1").ListIndex();
    for (std::int16_t i = 0; i < kSclButtons; ++i) {
        forms::Control& button = form2.Ctl("LVLbut", i);
        if (SclDepthRemoved(product, i, button.Caption())) button.SetCaption("");
    }
}

bool AllEmpty(forms::Form& form2)
{
    for (std::int16_t i = 0; i < kSclButtons; ++i) {
        if (!form2.Ctl("LVLbut", i).Caption().empty()) return false;
    }
    return true;
}

}  // namespace

void SizeSclButtons(state::App& app, forms::Form& form2, const scl::SclEntryPoints& scl)
{
    // A preliminary depth that did not come leaves the captions as they
    // stand: each is checked below all the same.
    scl.lvl_test(app);
    for (std::int16_t i = 0; i < kSclButtons; ++i) SizeButton(app, form2.Ctl("LVLbut", i), scl.calculate);
    if (app.session.load_and_print_flag != 0) {
        // Load and Print tests the last size pressed.
        form2.Ctl("CmdTest").SetEnabled(true);
    } else {
        for (const char* box : {"Text5", "Text6", "Text7"}) form2.Ctl(box).SetText("");
    }
    RemoveDepths(form2);
    SetMoreSizesNote(form2, "");
    form2.Ctl("Label16").SetCaption(AllEmpty(form2) ? wood::kNoCustomDepthsMessage : "");
    form2.SetDefaultButton(&form2.Ctl("CmdTest"));
}

}  // namespace kelvorin::custom
