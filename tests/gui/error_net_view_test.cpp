// The last net for errors through the Qt view: a click on a widget whose
// handler throws shows the one message and the program runs on with its
// windows; a close box that reaches the view while a handler runs starts no
// nested event.

#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "shell/start_program.h"

namespace kelvorin::gui::testing {
namespace {

class ErrorNetViewTest : public AppViewTest {
protected:
    forms::Form* form8 = nullptr;

    void SetUp() override
    {
        UseScreen(1024, 768);
        shell::StartProgram(app);
        form8 = &app.form("Form8");
    }
    QWidget* Widget(const char* form, const char* control) { return view.WidgetOf(app.form(form).Ctl(control)); }
};

TEST_F(ErrorNetViewTest, AClickWhoseHandlerThrowsShowsTheMessageAndTheProgramRunsOn)
{
    form8->Ctl("Command6").on_click = [](forms::Control&) { throw std::out_of_range("map::at"); };
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Unexpected error in Form8, Command6 Click.\rmap::at",
                            "Kelvorin", platform::MsgIcon::Exclamation, platform::MsgButtons::Ok});
    QTest::mouseClick(Widget("Form8", "Command6"), Qt::LeftButton);

    EXPECT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.PendingAnswers(), 0u);
    EXPECT_FALSE(app.forms().Ended());
    ASSERT_NE(view.WindowOf(*form8), nullptr);
    EXPECT_TRUE(view.WindowOf(*form8)->isVisible());

    QTest::mouseClick(Widget("Form8", "Command5"), Qt::LeftButton);  // "&About" still works
    forms::Form& about = app.form("Form15");
    EXPECT_TRUE(about.Visible());
    ASSERT_NE(view.WindowOf(about), nullptr);
    EXPECT_TRUE(view.WindowOf(about)->isVisible());
}

TEST_F(ErrorNetViewTest, ACloseBoxWhileAHandlerRunsStartsNoNestedEvent)
{
    app.forms().Run([&] { view.WindowOf(*form8)->close(); });
    EXPECT_TRUE(form8->Loaded());
    EXPECT_FALSE(app.forms().Ended());

    view.WindowOf(*form8)->close();  // the user's own close box still closes
    EXPECT_FALSE(form8->Loaded());
}

}  // namespace
}  // namespace kelvorin::gui::testing
