// The wood column selection form through the Qt view, with the report of a
// 6x6 post picked by its depth button: every visible control stands inside
// the window, and a picture goes to the folder named by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

class WoodColumnPickFaceTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }
};

TEST_F(WoodColumnPickFaceTest, APickWithItsReport)
{
    app.nds.SetFlag(state::Nds::E2018, -1);
    forms::Form& form18 = app.form("Form18");
    forms::Form& form20 = app.form("Form20");
    app.forms().Run([&] {
        form18.Ctl("TimberButton").SetValue(true);
        form18.Ctl("CSolidButton").SetValue(true);
        const std::pair<const char*, const char*> boxes[] = {
            {"cReacText", "10000"}, {"cHTtext", "10"}, {"cD1text", "10"},    {"cD2text", "10"},
            {"cFcText", "1000"},    {"cEtext", "1.6"}, {"cDurText", "1.00"}, {"cModeText", "1.00"}};
        for (const auto& [box, text] : boxes) form18.Ctl(box).SetText(text);
        app.column.inputs.column_species_text = "DF-L #1";
        form20.Show();
        form20.Ctl("ColDep", 2).SetCaption("6");
        form20.Ctl("ColDep", 3).SetCaption("8");
        form20.Ctl("ColDep", 4).SetCaption("10");
    });
    forms::user::Click(form20.Ctl("ColDep", 2));
    EXPECT_EQ(form20.Ctl("Label55").Caption(), "694");
    ExpectControlsInsideTheWindow(form20, " Kelvorin   Wood Column Selection Form 2");
    Shoot(form20, "Form20_report");
}

}  // namespace
}  // namespace kelvorin::gui::testing
