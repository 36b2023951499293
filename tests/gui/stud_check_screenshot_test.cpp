// "OK Calculate" of the stud panel through the Qt view: the status word of
// a passing and of a failing stud (the 8 ft and the 12 ft DF-L #2 2x4 of
// the stud check tests) beside the enabled "Report" button.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "studs/stud_panel.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class StudCheckFaceTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1024, 768); }

    forms::Form& PanelWithStud(const char* height, const char* plf, const char* point, const char* axial_cd)
    {
        app.nds.SetFlag(state::Nds::E2018, -1);
        app.forms().Run([&] { app.form("Form1").Show(); });
        user::Click(app.form("Form1").Ctl("MnuColDesign"));
        forms::Form& form18 = app.form("Form18");
        app.forms().Run([&] {
            studs::ShowStudPanel(app);
            form18.Ctl("WindStudCombo").SetListIndex(2);
            form18.Ctl("WindStudHt").SetText(height);
            form18.Ctl("AxialPLFtextbox").SetText(plf);
            form18.Ctl("AxialPointTextbox").SetText(point);
            form18.Ctl("AxialDurTextbox").SetText(axial_cd);
            form18.Ctl("WindA").SetText("20");
            form18.Ctl("EndA").SetText(height);
        });
        user::Click(form18.Ctl("StudOKCalcbutton"));
        return form18;
    }
};

TEST_F(StudCheckFaceTest, AdequateStud)
{
    forms::Form& form18 = PanelWithStud("8", "300", "", "1.0");
    EXPECT_EQ(form18.Ctl("StudStatusLabel").Caption(), "Adequate");
    ExpectOnScreen(form18, {"WindFrame", "StudStatusLabel", "StudOKCalcbutton", "StudReportbutton"});
    ExpectControlsInsideTheWindow(form18);
    Shoot(form18, "Form18_stud_adequate");
}

TEST_F(StudCheckFaceTest, FailingStud)
{
    forms::Form& form18 = PanelWithStud("12", "", "1500", "0.9");
    EXPECT_EQ(form18.Ctl("StudStatusLabel").Caption(), "Fails");
    Shoot(form18, "Form18_stud_fails");
}

}  // namespace
}  // namespace kelvorin::gui::testing
