// The forms of the wood beam check through the Qt view: the selection form
// with a member typed, the custom values form with a round timber, and the
// test report a check ends on. Each window carries its caption, its visible
// controls stand inside it, and a picture of each goes to the folder named
// by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class WoodCheckViewTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }
    void Calculate(std::int16_t group) { CalculateBeam(group, "14", "250", "150"); }
};

TEST_F(WoodCheckViewTest, TheSelectionFormThenTheTestReport)
{
    Calculate(0);
    forms::Form& form3 = app.form("Form3");
    ASSERT_TRUE(form3.Visible());
    user::Type(form3.Ctl("Text1"), "(3) 2x");
    user::Focus(form3.Ctl("Text2"));
    user::Type(form3.Ctl("Text2"), "12");
    user::Focus(form3.Ctl("Text3"));
    user::Type(form3.Ctl("Text3"), "DF-L #2");
    ExpectControlsInsideTheWindow(form3, " Kelvorin    Selection Form 2");
    Shoot(form3);

    user::Click(form3.Ctl("CmdOK"));
    forms::Form& form5 = app.form("Form5");
    EXPECT_TRUE(form5.Visible());
    EXPECT_FALSE(form3.Visible());
    ExpectControlsInsideTheWindow(form5, " Kelvorin         Report Form 3");
    Shoot(form5);
}

TEST_F(WoodCheckViewTest, TheCustomValuesFormWithARoundTimber)
{
    Calculate(8);
    forms::Form& form2 = app.form("Form2");
    ASSERT_TRUE(form2.Visible());
    user::Click(form2.Ctl("Wid6x"));
    user::Click(form2.Ctl("Roundoption"));
    user::Focus(form2.Ctl("Diam"));
    user::Type(form2.Ctl("Diam"), "12");
    user::Focus(form2.Ctl("Text1"));
    user::Type(form2.Ctl("Text1"), "1200");
    user::Focus(form2.Ctl("Text5"));
    user::Type(form2.Ctl("Text5"), "DF-L #1 round");
    EXPECT_FALSE(form2.Ctl("SPG").EffectivelyVisible());
    EXPECT_TRUE(form2.Ctl("FormFrame").EffectivelyVisible());
    ExpectControlsInsideTheWindow(form2, " Kelvorin     Custom Values Form 2");
    Shoot(form2);

    // Southern Pine laminations name the last two glued-laminated breadths.
    user::Click(form2.Ctl("WidGLB"));
    user::Click(form2.Ctl("SPG"));
    EXPECT_EQ(form2.Ctl("LabG", 3).Caption(), "8-1/2x");
    EXPECT_EQ(form2.Ctl("LabG", 4).Caption(), "10-1/2x");
    Shoot(form2, "Form2_glulam");
    user::Click(form2.Ctl("SPG"));
    EXPECT_EQ(form2.Ctl("LabG", 3).Caption(), "8-3/4x");
}

}  // namespace
}  // namespace kelvorin::gui::testing
