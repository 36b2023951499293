// The application object: a fresh one has every form registered and none
// loaded, every form's design loads and unloads quietly, and an error that
// escapes an event is shown to the user, not the end of the program.

#include <stdexcept>

#include "shell/app_fixture.h"
#include "shell/start_program.h"

namespace kelvorin::testing {
namespace {

TEST_F(AppTest, StartsWithNothingLoadedAndNoSession)
{
    EXPECT_FALSE(app.forms().Forms().empty());
    for (forms::Form* form : app.forms().Forms()) EXPECT_FALSE(form->Loaded()) << form->Name();
    EXPECT_EQ(app.forms().ActiveForm(), nullptr);
    EXPECT_FALSE(app.session.session_start.has_value());
    EXPECT_TRUE(app.session.help_caller_name.empty());
}

TEST_F(AppTest, EveryFormLoadsHiddenAndUnloadsWithoutAQuestion)
{
    // With the note lines on, the load diagram ends its load quietly on an
    // empty span instead of reporting the span it cannot read.
    app.notes.print_notes_flag = -1;
    for (forms::Form* form : app.forms().Forms()) {
        Run([&] { app.forms().Load(*form); });
        EXPECT_TRUE(form->Loaded()) << form->Name();
        EXPECT_FALSE(form->Visible()) << form->Name();
        Run([&] { EXPECT_TRUE(form->Unload()) << form->Name(); });
        EXPECT_FALSE(form->Loaded()) << form->Name();
    }
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_FALSE(app.forms().Ended());
}

TEST_F(AppTest, AnErrorThatEscapesAnEventIsShownAndTheProgramGoesOn)
{
    shell::StartProgram(app);
    ASSERT_TRUE(Showing("Form8"));
    Form("Form8").Ctl("Command6").on_click = [](forms::Control&) { throw std::runtime_error("vector::at"); };
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Unexpected error in Form8, Command6 Click.\rvector::at",
                            "Kelvorin", platform::MsgIcon::Exclamation, platform::MsgButtons::Ok});
    Click("Form8", "Command6");
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(LastMessage().prompt, "Unexpected error in Form8, Command6 Click.\rvector::at");
    EXPECT_TRUE(platform.failures().empty());
    EXPECT_FALSE(app.forms().Ended());
    EXPECT_TRUE(Showing("Form8"));

    Click("Form8", "Command5");  // "&About"
    EXPECT_TRUE(Showing("Form15"));
}

}  // namespace
}  // namespace kelvorin::testing
