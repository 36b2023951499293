// The criteria form's load calculators and unbalanced-load buttons through
// the Qt view: the PSF panel open over the left column with its products
// inserted, and an overhanging beam with its buttons at rest and with the
// overhang's live loads removed. Pictures go to KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

class CriteriaPanelsViewTest : public AppViewTest {
protected:
    forms::Form* form1 = nullptr;

    void SetUp() override
    {
        UseScreen(1280, 1024);
        app.forms().Run([&] { app.form("Form1").Show(); });
        form1 = &app.form("Form1");
        ASSERT_NE(view.WindowOf(*form1), nullptr);
    }

    forms::Control& Ctl(const char* name, std::int16_t index = -1) { return form1->Ctl(name, index); }
    void Type(const char* name, std::int16_t index, const char* text) { forms::user::Type(Ctl(name, index), text); }
    void ExpectMessage() { platform.QueueAnswer(platform::MsgAnswer::Ok); }
    // The button's widget shows the model's caption and state.
    QWidget* Widget(const char* name) { return view.WidgetOf(Ctl(name)); }
};

TEST_F(CriteriaPanelsViewTest, ThePsfPanelOpensOverTheLeftColumn)
{
    forms::user::Click(Ctl("Command3D23"));
    Type("LPSF", 0, "40");
    Type("PSF", 0, "50");
    Type("TribPSF", 0, "4");
    Type("PSF", 1, "15");
    Type("TribPSF", 1, "2.5");
    ASSERT_TRUE(Widget("FramePSF")->isVisible());
    AppViewTest::Shoot(*form1, "Form1_psf_panel_entries");

    forms::user::Click(Ctl("Command3D21"));
    EXPECT_FALSE(Widget("FramePSF")->isVisible());
    EXPECT_EQ(Ctl("PAR", 0).Text(), "200");  // 50 x 4
    EXPECT_EQ(Ctl("LPAR", 0).Text(), "160");  // 40 x 4
    EXPECT_EQ(Ctl("PAR", 1).Text(), "37.5");  // 15 x 2.5
    AppViewTest::Shoot(*form1, "Form1_psf_panel_inserted");
}

TEST_F(CriteriaPanelsViewTest, TheUnbalancedButtonsAtRestAndWithTheOverhangRemoved)
{
    forms::user::Click(Ctl("OHbutton"));
    Type("Span", -1, "12");
    Type("LUNIF", -1, "40");
    Type("UNIF", -1, "100");
    Type("LPT", 4, "900");
    Type("PT", 4, "1500");
    Type("DIS", 4, "4");
    ASSERT_TRUE(Widget("UBSpan")->isVisible());
    ASSERT_TRUE(Widget("UBOH")->isVisible());
    AppViewTest::Shoot(*form1, "Form1_unbalanced_at_rest");

    ExpectMessage();
    forms::user::Click(Ctl("UBOH"));
    EXPECT_EQ(Ctl("UBOH").Caption(), "Restore OH LL");
    EXPECT_FALSE(Widget("UBSpan")->isEnabled());
    AppViewTest::Shoot(*form1, "Form1_unbalanced_overhang_removed");

    ExpectMessage();
    forms::user::Click(Ctl("UBOH"));
    EXPECT_TRUE(Widget("UBSpan")->isEnabled());
}

}  // namespace
}  // namespace kelvorin::gui::testing
