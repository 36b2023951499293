// The steel road through the Qt view as a user drives it: a steel beam on
// the criteria form, "OK Calculate", the candidate list, a pick, "OK Test",
// the report with its Next and Previous steps, and the data record. A
// picture of each form goes to the screenshot folder.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class SteelRoadViewTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }

    // 20 ft simple span, 500 plf total with 300 plf live, unbraced 8 ft.
    void CalculateSteelBeam(const char* steel_type)
    {
        app.forms().Run([&] { app.form("Form1").Show(); });
        forms::Form& form1 = app.form("Form1");
        user::ChooseItem(form1.Ctl("Combo1"), 9);
        user::Click(form1.Ctl(steel_type));
        app.forms().Run([&] {
            form1.Ctl("Span").SetText("20");
            form1.Ctl("UNIF").SetText("500");
            form1.Ctl("LUNIF").SetText("300");
            form1.Ctl("UBLtext").SetText("8");
        });
        user::Click(form1.Ctl("CmdOK"));
    }
    forms::Form& Form22() { return app.form("Form22"); }
    forms::Form& Form5() { return app.form("Form5"); }
};

TEST_F(SteelRoadViewTest, AWideFlangeFromTheListToTheDataRecord)
{
    CalculateSteelBeam("WFbutton");
    ASSERT_TRUE(Form22().Visible());
    ASSERT_FALSE(Form22().Ctl("StlPick", 0).Caption().empty());
    Shoot(Form22(), "Form22_road_list");

    // The third candidate, picked and tested.
    const std::string third = Form22().Ctl("StlPick", 2).Caption();
    user::Click(Form22().Ctl("StlPick", 2));
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), third);
    user::Click(Form22().Ctl("CmdOK"));
    ASSERT_TRUE(Form5().Visible());
    EXPECT_FALSE(Form22().Visible());
    EXPECT_EQ(Form5().Ctl("SecStatus").Caption(), "OK");
    ExpectControlsInsideTheWindow(Form5());
    Shoot(Form5(), "Form5_steel_wide_flange");

    // Next tests the fourth candidate in place; Previous comes back.
    user::Click(Form5().Ctl("StlForward"));
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), Form22().Ctl("StlPick", 3).Caption());
    EXPECT_EQ(Form5().Ctl("SecStatus").Caption(), "OK");
    user::Click(Form5().Ctl("StlBack"));
    EXPECT_EQ(Form22().Ctl("StlChoice").Text(), third);

    user::Click(Form5().Ctl("Command2"));
    forms::Form& form6 = app.form("Form6");
    ASSERT_TRUE(form6.Visible());
    Shoot(form6, "Form6_steel_wide_flange");
}

TEST_F(SteelRoadViewTest, AFlitchPlate)
{
    CalculateSteelBeam("PLbutton");
    ASSERT_TRUE(Form22().Visible());
    ASSERT_FALSE(Form22().Ctl("StlPick", 0).Caption().empty());
    Shoot(Form22(), "Form22_road_plates");
    user::Click(Form22().Ctl("StlPick", 0));
    user::Click(Form22().Ctl("CmdOK"));
    ASSERT_TRUE(Form5().Visible());
    EXPECT_EQ(Form5().Ctl("SecStatus").Caption(), "OK");
    EXPECT_EQ(Form5().Ctl("Modifiers").Caption(), "Full lateral bracing required.");
    Shoot(Form5(), "Form5_steel_flitch_plate");
    user::Click(Form5().Ctl("Command2"));
    Shoot(app.form("Form6"), "Form6_steel_flitch_plate");
}

}  // namespace
}  // namespace kelvorin::gui::testing
