// The selection form after a real "OK Calculate": its grid filled and
// confirmed, a cell picked into the test boxes, and the custom values form
// after "OK Calc" sized its buttons. Each window keeps its controls inside
// it, and a picture of each goes to the folder named by KELVORIN_SHOT_DIR.

#include <QPushButton>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class SelectionViewTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }
    void Calculate(std::int16_t group) { CalculateBeam(group, "16", "300", "200"); }
};

TEST_F(SelectionViewTest, TheGridAfterOkCalculateAndAPickedCell)
{
    Calculate(0);
    forms::Form& form3 = app.form("Form3");
    ASSERT_TRUE(form3.Visible());
    int captioned = 0;
    for (forms::Control* cell : form3.Array("ht")) captioned += cell->Caption().empty() ? 0 : 1;
    EXPECT_GT(captioned, 20);
    EXPECT_EQ(form3.Ctl("WoodStatisPanel").Caption(), "   Selection:  None");
    ExpectControlsInsideTheWindow(form3, " Kelvorin    Selection Form 2");
    Shoot(form3);

    user::Click(form3.Ctl("ht", 15));
    EXPECT_EQ(form3.Ctl("Text1").Text(), "(4) 2x");
    EXPECT_EQ(form3.Ctl("Text2").Text(), form3.Ctl("ht", 15).Caption());
    EXPECT_EQ(form3.Ctl("Text3").Text(), "DF-L #1");
    Shoot(form3, "Form3_picked");
    user::Click(form3.Ctl("CmdOK"));
    EXPECT_TRUE(app.form("Form5").Visible());
}

TEST_F(SelectionViewTest, TheCustomValuesButtonsAfterOkCalc)
{
    Calculate(8);
    forms::Form& form2 = app.form("Form2");
    ASSERT_TRUE(form2.Visible());
    const char* values[] = {"1200", "180", "625", "1.6"};
    for (int i = 0; i < 4; ++i) {
        forms::Control& box = form2.Ctl("Text" + std::to_string(i + 1));
        user::Focus(box);
        user::Type(box, values[i]);
    }
    user::Focus(form2.Ctl("Text5"));
    user::Type(form2.Ctl("Text5"), "Custom DF");
    user::Click(form2.Ctl("Wid2x"));
    user::Click(form2.Ctl("CmdEnterValues"));
    EXPECT_TRUE(form2.Visible());
    EXPECT_FALSE(app.form("Form3").Visible());
    EXPECT_FALSE(form2.Ctl("Button32x").Caption().empty());
    ExpectControlsInsideTheWindow(form2);
    // "OK Test" is the default button now, and shows so.
    auto* okTest = qobject_cast<QPushButton*>(view.WidgetOf(form2.Ctl("CmdTest")));
    ASSERT_NE(okTest, nullptr);
    EXPECT_TRUE(okTest->isDefault());
    Shoot(form2, "Form2_sized");
}

}  // namespace
}  // namespace kelvorin::gui::testing
