#include "custom/scl_button_sizing.h"

#include <string>

#include "custom/ok_checks.h"
#include "custom/scl_depth_removals.h"
#include "wood/custom_breadth_buttons.h"
#include "wood/grid_searches.h"

namespace kelvorin::custom {
namespace {

constexpr std::int16_t kSclButtons = 5;

// An SCL size button as the size search sees it: pressed as the user
// presses it, which copies its breadth, this depth and the product into
// Text5 to Text7, then checked by the SCL calculation.
class SclButton : public wood::SearchedButton {
public:
    SclButton(state::App& app, forms::Control& button, const scl::SclStep& calculate)
        : app_(app), button_(button), calculate_(calculate)
    {
    }
    std::string Caption() override { return button_.Caption(); }
    void SetCaption(const std::string& caption) override { button_.SetCaption(caption); }
    wood::SizeCheck CheckCaption() override
    {
        button_.SetValue(true);
        return wood::SizeCheckOf(app_, calculate_(app_));
    }

private:
    state::App& app_;
    forms::Control& button_;
    const scl::SclStep& calculate_;
};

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
    for (std::int16_t i = 0; i < kSclButtons; ++i) {
        SclButton button(app, form2.Ctl("LVLbut", i), scl.calculate);
        wood::SearchButton(button, {kSclDownMoves, kSclUpMoves});
    }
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
