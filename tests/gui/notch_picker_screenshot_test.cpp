// The notch tool's standard sizes picker through the Qt view, opened for a
// sawn and for a glu-lam member: every visible control inside the window,
// and a picture of each in the folder named by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class NotchPickerFaceTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1024, 768); }

    forms::Form& OpenPicker(std::int16_t member)
    {
        forms::Form& tool = app.form("FormTessivane");
        app.forms().Run([&] { tool.Show(); });
        user::ChooseItem(tool.Ctl("MemberListBox"), member);
        user::Click(tool.Ctl("StdSizeCmd"));
        return app.form("StdSizesForm");
    }
};

TEST_F(NotchPickerFaceTest, SawnSizes)
{
    forms::Form& picker = OpenPicker(0);
    ExpectPainted(picker);
    ExpectClientSize(picker, 4920, 4740);
    ExpectControlsInsideTheWindow(picker, "Kelvorin    Standard Member Sizes ");
    ExpectOnScreen(picker, {"BreadthSSList", "DepthSSList", "NetBreadthLabel", "NetDepthLabel", "Command1",
                            "Command2"});
    ExpectOnScreen(picker, {"BreadthGLBList", "WesternGLBOption", "Command3"}, false);
    Shoot(picker, "StdSizesForm_sawn");
}

TEST_F(NotchPickerFaceTest, GlulamSizes)
{
    forms::Form& picker = OpenPicker(2);
    user::ChooseItem(picker.Ctl("DepthGLBList"), 30);
    ExpectPainted(picker);
    ExpectControlsInsideTheWindow(picker, "Kelvorin    Standard Member Sizes ");
    ExpectOnScreen(picker, {"WesternGLBOption", "SoPineGLBOption", "BreadthGLBList", "DepthGLBList",
                            "NetGLBBreadth", "NetGLBDepth", "Command3", "Command4"});
    ExpectOnScreen(picker, {"BreadthSSList", "Command1"}, false);
    Shoot(picker, "StdSizesForm_glulam");
}

// The member side after a round member with wet use: the breadth box grey,
// the circle sketch, the sizes button disabled, the captions' factors.
TEST_F(NotchPickerFaceTest, ARoundMemberInWetService)
{
    forms::Form& tool = app.form("FormTessivane");
    app.forms().Run([&] { tool.Show(); });
    user::ChooseItem(tool.Ctl("MemberListBox"), 1);
    user::Click(tool.Ctl("WetUseCheckbox"));
    user::ChooseItem(tool.Ctl("DurListbox"), 1);
    EXPECT_EQ(tool.Ctl("WetUseCheckbox").Caption(), "Wet Use Factor = 0.97");
    EXPECT_EQ(tool.Ctl("DurLabel").Caption(), "Snow");
    ExpectOnScreen(tool, {"Rdshape", "diamline", "diamlabel"});
    ExpectOnScreen(tool, {"RecShape", "bLabel", "dLabel"}, false);
    Shoot(tool, "FormTessivane_round_member");
}

}  // namespace
}  // namespace kelvorin::gui::testing
