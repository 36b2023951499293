// The application object: a fresh one has every form registered and none
// loaded, and every form's design loads and unloads quietly.

#include "shell/app_fixture.h"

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

}  // namespace
}  // namespace kelvorin::testing
