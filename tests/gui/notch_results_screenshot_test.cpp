// The notch tool's results through the Qt view: a passing sawn tension
// notch, a failing glu-lam tension notch and the tapered notch with its dn
// tool filled, each pictured in the folder named by KELVORIN_SHOT_DIR.

#include <string>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

// Each test starts with the NDS 2018 edition set and the notch tool already showing.
class NotchResultsFaceTest : public AppViewTest {
protected:
    void SetUp() override
    {
        UseScreen(1024, 768);
        app.nds.SetFlag(state::Nds::E2018, -1);
        app.forms().Run([&] { Tool().Show(); });
    }

    forms::Form& Tool() { return app.form("FormTessivane"); }
    // Focus, select-all and paste together replace the box's whole text, as a user retyping it
    // would.
    void Enter(const char* box, const std::string& text)
    {
        forms::Control& control = Tool().Ctl(box);
        user::Focus(control);
        user::Select(control, 0, static_cast<std::int32_t>(control.Text().size()));
        user::Paste(control, text);
    }
    // Member kind comes first, then V and the sizes, then species item 3, and Fv last, so the
    // typed Fv is what stands after the species choice.
    void Member(std::int16_t member, const char* v, const char* b, const char* d, const char* fv)
    {
        user::ChooseItem(Tool().Ctl("MemberListBox"), member);
        Enter("MaxVtextbox", v);
        Enter("breadthtextbox", b);
        Enter("depthtextbox", d);
        user::ChooseItem(Tool().Ctl("SpecieCombo"), 3);
        Enter("Fvtextbox", fv);
    }
};

TEST_F(NotchResultsFaceTest, PassingSawnTensionNotch)
{
    Member(0, "2000", "3.5", "11.25", "180");
    Enter("dnTextbox", "9");
    user::Click(Tool().Ctl("OKcalcCmd"));
    // A V of 2000 on a 3.5 x 11.25 member with dn 9 must fall under 100 % of the allowed shear.
    EXPECT_EQ(Tool().Ctl("ShearStatusLabel").Caption(), "OK  Fv ratio less than 100%");
    ExpectPainted(Tool());
    ExpectControlsInsideTheWindow(Tool());
    Shoot(Tool(), "FormTessivane_tension_passing");
}

TEST_F(NotchResultsFaceTest, FailingGlulamTensionNotch)
{
    // Glu-lam member with 7000 lb against 5.125 x 12 and Fv 265; with dn 10.5 the ratio must pass
    // 100 %.
    Member(2, "7000", "5.125", "12", "265");
    Enter("dnTextbox", "10.5");
    user::Click(Tool().Ctl("OKcalcCmd"));
    EXPECT_EQ(Tool().Ctl("ShearStatusLabel").Caption(), "FAILS!  Fv ratio greater than 100%");
    ExpectControlsInsideTheWindow(Tool());
    Shoot(Tool(), "FormTessivane_glulam_failing");
}

TEST_F(NotchResultsFaceTest, TaperedNotchWithItsDnTool)
{
    Member(0, "2000", "3.5", "11.25", "180");
    // Notch item 2 is the tapered notch, whose rd, t and rp boxes stand in for a typed dn.
    user::ChooseItem(Tool().Ctl("NotchListBox"), 2);
    Enter("rdTextbox", "5.5");
    Enter("tTextbox", "3.5");
    Enter("rpTextbox", "6");
    user::Click(Tool().Ctl("OKcalcCmd"));
    // No dn was typed: OK Calculate worked it out from rd, t and rp and wrote 7.9 into the box.
    EXPECT_EQ(Tool().Ctl("dnTextbox").Text(), "7.9");
    ExpectControlsInsideTheWindow(Tool());
    Shoot(Tool(), "FormTessivane_tapered");
}

}  // namespace
}  // namespace kelvorin::gui::testing
