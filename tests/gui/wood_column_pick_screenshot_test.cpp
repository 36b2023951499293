// The wood column selection form through the Qt view, with the report of a
// picked size: every visible control stands inside the window, and a
// picture goes to the folder named by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "columns/wood_column_selection_parts.h"

namespace kelvorin::gui::testing {
namespace {

class WoodColumnPickFaceTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }
};

TEST_F(WoodColumnPickFaceTest, APickWithItsReport)
{
    forms::Form& form20 = app.form("Form20");
    app.forms().Run([&] {
        form20.Show();
        form20.Ctl("ColDep", 2).SetCaption("6");
        form20.Ctl("ColDep", 3).SetCaption("8");
        form20.Ctl("D1selected").SetText("6x");
        form20.Ctl("D2selected").SetText("6");
        form20.Ctl("SelectColumnText").SetText("DF-L #1");
        const char* shown[][2] = {{"Label21", "5.5"},   {"Label19", "120"},  {"Label29", "1009"}, {"Label39", "1.00"},
                                  {"Label45", "0.69"},  {"Label65", "50"},   {"Label25", "22"},   {"Label3", "OK"},
                                  {"Label4", "44%"},    {"Label27", "0.80"}, {"Label31", "0.30"}, {"Label33", "1.00"},
                                  {"Label35", "1.00"},  {"Label37", "1.00"}, {"Label41", "1000"}, {"Label43", "1.6"},
                                  {"Label47", "30.25"}, {"Label49", "331"},  {"Label55", "694"},  {"Label56", "OK"},
                                  {"Label57", "48%"},   {"Label58", "14.41"}};
        for (const auto& [label, text] : shown) form20.Ctl(label).SetCaption(text);
        form20.Ctl("Dcontrollabel").SetCaption("D2 controls, d is the actual column width for D2.");
    });
    ExpectControlsInsideTheWindow(form20, " Kelvorin   Wood Column Selection Form 2");
    Shoot(form20, "Form20_report");
}

}  // namespace
}  // namespace kelvorin::gui::testing
