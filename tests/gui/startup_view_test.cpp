// The program's own first forms through the Qt view: the start-up form with
// its captions, "&Start" opening the criteria form, and the forms the
// start-up form opens beside it. A picture of each form shown goes to the
// folder named by KELVORIN_SHOT_DIR.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "forms/user_input.h"
#include "gui/qt_form_view.h"
#include "gui/screenshot.h"
#include "platform/scripted_platform.h"
#include "app_view_fixture.h"
#include "qt_app.h"
#include "shell/start_program.h"
#include "state/app.h"

namespace kelvorin::gui::testing {
namespace {

// Each test starts the program at 1024 by 768, so every test begins with the start-up form loaded
// and shown.
class StartupViewTest : public AppViewTest {
protected:

    void SetUp() override
    {
        UseScreen(1024, 768);
        shell::StartProgram(app);
    }

    // Returns null both for a form never created and for one that is unloaded or hidden, so tests
    // can check "not shown" without telling those cases apart.
    forms::Form* Shown(const char* name)
    {
        forms::Form* form = app.forms().Find(name);
        return form != nullptr && form->Loaded() && form->Visible() ? form : nullptr;
    }
    // The dynamic_cast yields null when the view's widget for the control is not a W; the default
    // W of QWidget accepts any widget.
    template <typename W = QWidget>
    W* Widget(const char* form, const char* control)
    {
        return dynamic_cast<W*>(view.WidgetOf(app.form(form).Ctl(control)));
    }
    // Sends a real left mouse click through QTest to the control's widget, so the form reacts
    // through the Qt view.
    void Click(const char* form, const char* control) { QTest::mouseClick(Widget(form, control), Qt::LeftButton); }

    void ShootShownForms()
    {
        // Pictures every visible form, so a form opened beside the start-up form is captured too.
        for (forms::Form* form : app.forms().VisibleForms()) Shoot(*form);
    }
};

TEST_F(StartupViewTest, StartUpFormShowsItsCaptionsCentredAbove)
{
    forms::Form* form8 = Shown("Form8");
    ASSERT_NE(form8, nullptr);
    FormWindow* window = view.WindowOf(*form8);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().trimmed().isEmpty());
    EXPECT_EQ(Widget<QLabel>("Form8", "Label14")->text(), "Kelvorin");
    EXPECT_EQ(Widget<QLabel>("Form8", "Label11")->text(), "Structural Design Software  Version 2025");
    EXPECT_EQ(Widget<QPushButton>("Form8", "Command1")->text(), "&Start");
    EXPECT_EQ(Widget<QPushButton>("Form8", "Command7")->text(), "Read the End User License Agreement");
    // Placed at half the screen width and 0.85 of half its height.
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The window position is global, so the screen origin is taken off; Left and Top are divided
    // by 15 to give pixels, e.g. a Left of 7680 gives 512, half of the 1024 screen width.
    EXPECT_EQ(window->pos() - origin, QPoint(qRound(form8->Left() / 15), qRound(form8->Top() / 15)));
    ShootShownForms();
}

TEST_F(StartupViewTest, StartShowsTheCriteriaFormAndUnloadsTheStartUpForm)
{
    forms::Form* form8 = Shown("Form8");
    ASSERT_NE(form8, nullptr);
    Click("Form8", "Command1");
    forms::Form* form1 = Shown("Form1");
    ASSERT_NE(form1, nullptr);
    EXPECT_FALSE(form8->Loaded());
    // Unloading the start-up form also takes its window out of the view.
    EXPECT_EQ(view.WindowOf(*form8), nullptr);
    ASSERT_NE(view.WindowOf(*form1), nullptr);
    EXPECT_TRUE(view.WindowOf(*form1)->isVisible());
    // Unlike the start-up form's blank title, the criteria form's window title follows its
    // caption.
    EXPECT_EQ(view.WindowOf(*form1)->windowTitle().toStdString(), form1->Caption());
    ShootShownForms();
}

TEST_F(StartupViewTest, AboutOpensBesideTheStartUpForm)
{
    Click("Form8", "Command5");
    ASSERT_NE(Shown("Form15"), nullptr);
    EXPECT_NE(Shown("Form8"), nullptr);
    ShootShownForms();
    // Command3D1 closes the About form, leaving the start-up form as it was.
    Click("Form15", "Command3D1");
    EXPECT_EQ(Shown("Form15"), nullptr);
}

TEST_F(StartupViewTest, HelpTakesThePlaceOfTheStartUpForm)
{
    Click("Form8", "Command2");
    ASSERT_NE(Shown("Form12"), nullptr);
    // The start-up form is no longer shown once Help opens.
    EXPECT_EQ(Shown("Form8"), nullptr);
    ShootShownForms();
}

}  // namespace
}  // namespace kelvorin::gui::testing
