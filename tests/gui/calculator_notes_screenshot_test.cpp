// The calculator and the report notes form through the Qt view: each window
// carries its caption, every visible control stands inside it, and a
// picture of each goes to the folder named by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class CalculatorNotesViewTest : public AppViewTest {
protected:
    void SetUp() override
    {
        // The scripted screen is 1280 by 1024 pixels at 15 twips a pixel, and an unexpected
        // message fails the test; Form1 is shown because both tests reach their form through its
        // controls.
        UseScreen(1280, 1024);
        app.forms().Run([&] { app.form("Form1").Show(); });
    }

    // Unlike the fixture's ExpectControlsInsideTheWindow, menus are not skipped here: every
    // effectively visible control must map inside the client area.
    void ExpectInsideItsWindow(forms::Form& form, const char* caption)
    {
        FormWindow* window = view.WindowOf(form);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle().toStdString(), caption);
        const QRect client = window->Client().rect();
        for (forms::Control* control : form.Controls()) {
            if (!control->EffectivelyVisible()) continue;
            QWidget* widget = view.WidgetOf(*control);
            ASSERT_NE(widget, nullptr) << control->Name();
            // The widget's origin is mapped into the client's coordinates, so controls inside
            // nested containers are measured where they really stand.
            const QRect inClient(widget->mapTo(&window->Client(), QPoint(0, 0)), widget->size());
            EXPECT_TRUE(client.contains(inClient)) << control->Name();
        }
    }
};

TEST_F(CalculatorNotesViewTest, TheCalculatorShowsItsOperandsOperatorAndResult)
{
    user::Click(app.form("Form1").Ctl("MnuCalculator"));
    forms::Form& calculator = app.form("Form25");
    user::Type(calculator.Ctl("Cal1"), "16");
    user::Type(calculator.Ctl("Cal2"), "2.75");
    user::Click(calculator.Ctl("CalDiv"));
    // 16 / 2.75 = 5.8181..., shown to three decimals.
    ASSERT_EQ(calculator.Ctl("CalT").Text(), "5.818");
    ExpectInsideItsWindow(calculator, "KV Calculator");
    Shoot(calculator);
}

TEST_F(CalculatorNotesViewTest, TheNotesFormShowsSevenLinesAndItsButtons)
{
    user::Click(app.form("Form1").Ctl("NoteButton"));
    forms::Form& notes = app.form("Form21");
    user::Type(notes.Ctl("Text1"), "Girder supports the hot tub on the deck above: 100 psf live load over 8 x 8 ft.");
    // The next box is focused before typing, as a user moves to it.
    user::Focus(notes.Ctl("Text2"));
    user::Type(notes.Ctl("Text2"), "Nail the three plies with 2 rows of 16d nails at 12 in. on center.");
    user::Focus(notes.Ctl("Text7"));
    // Eighty-five wide letters make the longest line the seventh box holds in these tests.
    user::Type(notes.Ctl("Text7"), std::string(85, 'W'));
    // The caption begins with a space, and it is compared exactly.
    ExpectInsideItsWindow(notes, " Kelvorin Report Notes");
    Shoot(notes);
}

}  // namespace
}  // namespace kelvorin::gui::testing
