// The forms of the wood beam check through the Qt view: the selection form
// with a member typed, the custom values form with a round timber, and the
// test report a check ends on. Each window carries its caption, its visible
// controls stand inside it, and a picture of each goes to the folder named
// by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "wood/wood_beam_check.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class WoodCheckViewTest : public AppViewTest {
protected:
    void SetUp() override
    {
        UseScreen(1280, 1024);
        app.forms().Run([&] { app.form("Form1").Show(); });
    }

    void Calculate(std::int16_t group)
    {
        forms::Form& form1 = app.form("Form1");
        user::ChooseItem(form1.Ctl("Combo1"), group);
        app.forms().Run([&] {
            form1.Ctl("Span").SetText("14");
            form1.Ctl("UNIF").SetText("250");
            form1.Ctl("LUNIF").SetText("150");
        });
        user::Click(form1.Ctl("CmdOK"));
    }

    void ExpectInsideItsWindow(forms::Form& form, const char* caption)
    {
        FormWindow* window = view.WindowOf(form);
        ASSERT_NE(window, nullptr) << form.Name();
        EXPECT_EQ(window->windowTitle().toStdString(), caption);
        const QRect client = window->Client().rect();
        for (forms::Control* control : form.Controls()) {
            // Menu items live in the window's menu bar, not in its client.
            if (!control->EffectivelyVisible() || control->Kind() == forms::ControlKind::Menu) continue;
            QWidget* widget = view.WidgetOf(*control);
            ASSERT_NE(widget, nullptr) << control->Name();
            const QRect inClient(widget->mapTo(&window->Client(), QPoint(0, 0)), widget->size());
            EXPECT_TRUE(client.contains(inClient)) << control->Name() << " " << control->Index();
        }
    }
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
    ExpectInsideItsWindow(form3, " Kelvorin    Selection Form 2");
    Shoot(form3);

    user::Click(form3.Ctl("CmdOK"));
    forms::Form& form5 = app.form("Form5");
    EXPECT_TRUE(form5.Visible());
    EXPECT_FALSE(form3.Visible());
    ExpectInsideItsWindow(form5, " Kelvorin         Report Form 3");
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
    ExpectInsideItsWindow(form2, " Kelvorin     Custom Values Form 2");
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
