// The test report through the Qt view, for a member that passes and one
// that fails: the window carries its caption, every visible control stands
// inside it, and a picture of each goes to the screenshot folder.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class TestReportViewTest : public AppViewTest {
protected:
    void SetUp() override
    {
        UseScreen(1280, 1024);
        CalculateBeam(0, "14", "250", "150");
    }

    forms::Form& Report(const std::string& breadth, const std::string& depth, const std::string& species)
    {
        // Typed into the selection form's test boxes and tested with "OK Test".
        forms::Form& form3 = app.form("Form3");
        app.forms().Run([&] {
            form3.Ctl("Text1").SetText(breadth);
            form3.Ctl("Text2").SetText(depth);
            form3.Ctl("Text3").SetText(species);
        });
        user::Click(form3.Ctl("CmdOK"));
        return app.form("Form5");
    }
};

TEST_F(TestReportViewTest, APassingMember)
{
    forms::Form& form5 = Report("(3) 2x", "12", "DF-L #2");
    ASSERT_TRUE(form5.Visible());
    EXPECT_EQ(form5.Ctl("SecStatus").Caption(), "OK");
    ExpectControlsInsideTheWindow(form5, " Kelvorin         Report Form 3");
    Shoot(form5, "Form5_passing");

    // "Depth -" steps the member to the next smaller depth and tests it.
    user::Click(form5.Ctl("CmdNextSizeDn"));
    EXPECT_EQ(form5.Ctl("DisplayChoice").Caption(), "(3) 2x 10  DF-L #2");
    EXPECT_EQ(form5.Ctl("SecStatus").Caption(), "Fail");
    // A step refills in place: the status stored on activation stays.
    EXPECT_EQ(app.selection.selection_status_text, "OK");
    Shoot(form5, "Form5_stepped");
}

TEST_F(TestReportViewTest, AFailingMember)
{
    forms::Form& form5 = Report("2x", "8", "HF #2");
    ASSERT_TRUE(form5.Visible());
    EXPECT_EQ(form5.Ctl("SecStatus").Caption(), "Fail");
    ExpectControlsInsideTheWindow(form5, " Kelvorin         Report Form 3");
    Shoot(form5, "Form5_failing");
}

}  // namespace
}  // namespace kelvorin::gui::testing

namespace kelvorin::gui::testing {
namespace {

class SteelSelectionViewTest : public AppViewTest {};

// The steel selection form as far as the report's steel buttons use it:
// the shape under test and the pick list.
TEST_F(SteelSelectionViewTest, ThePickList)
{
    UseScreen(1280, 1024);
    forms::Form& form22 = app.form("Form22");
    app.forms().Run([&] {
        form22.Show();
        for (std::int16_t i = 0; i < 12; ++i) {
            form22.Ctl("StlPick", i).SetCaption("W 8x " + std::to_string(10 + 3 * i));
            form22.Ctl("StlWidLab", i).SetCaption("5-1/4");
            form22.Ctl("StlDepLab", i).SetCaption("8-1/8");
        }
        form22.Ctl("StlChoice").SetText("W 8x 13");
    });
    ExpectControlsInsideTheWindow(form22);
    Shoot(form22);
}

}  // namespace
}  // namespace kelvorin::gui::testing
