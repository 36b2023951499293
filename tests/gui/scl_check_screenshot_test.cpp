// An SCL member checked as the user does it on screen: the SCL group,
// "OK Calculate" (16 ft, 300 plf, 200 live), the first product, "Load",
// "OK Calc", the size typed, "OK Test"; then the data record. Pictures of
// the custom values form after "OK Calc", the report and the record go to
// the folder named by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "app_view_fixture.h"
#include "files/scl_files_saved.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class SclCheckViewTest : public AppViewTest {
protected:
    void SetUp() override
    {
        UseScreen(1280, 1024);
        kelvorin::testing::SaveSclValuesFiles(app);  // not a first start
    }
};

TEST_F(SclCheckViewTest, OkCalcReportAndRecord)
{
    CalculateBeam(7, "16", "300", "200");
    forms::Form& form2 = app.form("Form2");
    ASSERT_TRUE(form2.Visible());
    user::Click(form2.Ctl("LVLLoadDefault"));
    ASSERT_EQ(form2.Ctl("Text1").Text(), "2800");
    // The duration factor as the preliminary depths take it from the
    // criteria form's "1.00"; the check reads it and never sets it.
    app.adjustment_factors.cd = 1.0f;
    user::Click(form2.Ctl("CmdEnterValues"));
    ASSERT_TRUE(form2.Ctl("CmdTest").Enabled());
    const std::array<std::pair<const char*, const char*>, 5> buttons{{{"2-5/8x", "11-7/8"},
                                                                      {"(2) 1-3/4x", "11-1/4"},
                                                                      {"(3) 1-3/4x", "9-1/4"},
                                                                      {"(4) 1-3/4x", "9-1/4"},
                                                                      {"1-3/4x", "14"}}};
    for (std::int16_t i = 0; i < 5; ++i) {
        EXPECT_EQ(form2.Ctl("LVLab", i).Caption(), buttons[i].first) << i;
        EXPECT_EQ(form2.Ctl("LVLbut", i).Caption(), buttons[i].second) << i;
        EXPECT_TRUE(form2.Ctl("LVLbut", i).EffectivelyVisible()) << i;
    }
    EXPECT_EQ(form2.Ctl("Combo1").Text(), "2.0E BC Versa-Lam 2800");
    ExpectControlsInsideTheWindow(form2);
    Shoot(form2, "Form2_scl_ok_calc");

    user::Type(form2.Ctl("Text6"), "(2) 1-3/4x");
    user::Type(form2.Ctl("Text7"), "11-7/8");
    user::Click(form2.Ctl("CmdTest"));
    forms::Form& report = app.form("Form5");
    ASSERT_TRUE(report.Visible());
    EXPECT_EQ(report.Ctl("SectionProp").Caption(), "82.26");
    EXPECT_EQ(report.Ctl("SectionReq").Caption(), "42.56");
    Shoot(report, "Form5_scl");

    app.session.report_shown_flag = -1;
    app.forms().Run([&] { app.form("Form6").Show(); });
    EXPECT_EQ(app.form("Form6").Ctl("Label35").Caption(), "1.001");
    Shoot(app.form("Form6"), "Form6_scl");
}

}  // namespace
}  // namespace kelvorin::gui::testing
