/*
 * Wires the size buttons of form2. Each of the ten fixed buttons writes its own breadth into Text6
 * and its caption, as the depth, into Text7, then moves the focus to Text5. Each glued-laminated
 * button reads its breadth from the LabG label of the same index when clicked. Each SCL button
 * copies the SCL selection of its index into the inputs, then focuses CmdTest, or asks for a
 * calculation while CmdTest is disabled.
 */
#include "custom/size_buttons.h"

#include <array>
#include <string>

#include "scl/copy_scl_selection.h"

namespace kelvorin::custom {
namespace {

// The dimension lumber, timber and header buttons with their breadths.
struct SizeButton {
    const char* button;
    const char* breadth;
};

// Each button name is looked up on form2 once, at install time.
constexpr std::array<SizeButton, 10> kSizeButtons{{{"Button2x", "2x"},
                                                   {"Button22x", "(2) 2x"},
                                                   {"Button32x", "(3) 2x"},
                                                   {"Button42x", "(4) 2x"},
                                                   {"Button4x", "4x"},
                                                   {"Button6x", "6x"},
                                                   {"button8x", "8x"},
                                                   {"button10x", "10x"},
                                                   {"but32", "3-1/2x"},
                                                   {"But52", "5-1/2x"}}};

void PutSize(forms::Form& form2, const std::string& breadth, const std::string& depth)
{
    form2.Ctl("Text6").SetText(breadth);
    form2.Ctl("Text7").SetText(depth);
    form2.Ctl("Text5").SetFocus();
}

void SclSizeClicked(state::App& app, forms::Form& form2, int column)
{
    scl::CopySclSelectionToInputs(app, column);
    forms::Control& test = form2.Ctl("CmdTest");
    // AskForCalc in value_box_rules disables CmdTest on any design value change. In that case the
    // copied values stay in the inputs and only the message is shown.
    if (test.Enabled()) {
        test.SetFocus();
        return;
    }
    app.platform().ShowMessage("Please click the 'Calculate' button", platform::MsgIcon::Exclamation,
                               platform::MsgButtons::Ok, {.beep = false});
}

}  // namespace

void InstallSizeButtons(state::App& app, forms::Form& form2)
{
    for (const SizeButton& size : kSizeButtons) {
        // The breadth is copied into the lambda. The depth is read from the clicked button's
        // caption on each click, so a caption changed later is used as it stands.
        form2.Ctl(size.button).on_click = [&form2, breadth = std::string(size.breadth)](forms::Control& self) {
            PutSize(form2, breadth, self.Caption());
        };
    }
    // The glued-laminated breadths follow the laminations: each click reads
    // its label as it stands.
    for (std::int16_t i = 0; i < 5; ++i) {
        form2.Ctl("ButG", i).on_click = [&form2](forms::Control& self) {
            PutSize(form2, form2.Ctl("LabG", self.Index()).Caption(), self.Caption());
        };
        // LVLbut shares this loop with ButG, so both arrays are wired for indices 0 to 4.
        form2.Ctl("LVLbut", i).on_click = [&app, &form2](forms::Control& self) {
            SclSizeClicked(app, form2, self.Index());
        };
    }
}

}  // namespace kelvorin::custom
