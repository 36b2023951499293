#pragma once
// A fresh application over a scripted platform, for tests that drive the
// program's forms as a user would. Every queued answer must be used.

#include <string_view>

#include <gtest/gtest.h>

#include "forms/user_input.h"
#include "platform/scripted_platform.h"
#include "state/app.h"

namespace kelvorin::testing {

class AppTest : public ::testing::Test {
protected:
    platform::ScriptedPlatform platform;
    state::App app{platform};

    void TearDown() override { EXPECT_EQ(platform.PendingAnswers(), 0u) << "a queued answer was not used"; }

    // The form of that name; the first reference loads it hidden.
    forms::Form& Form(std::string_view name) { return app.form(name); }
    // Whether the form is loaded and on screen, without loading it.
    bool Showing(std::string_view name)
    {
        const forms::Form* form = app.forms().Find(name);
        return form != nullptr && form->Loaded() && form->Visible();
    }
    bool Loaded(std::string_view name) { return app.forms().IsLoaded(name); }

    // A user's click on a control of a form.
    void Click(std::string_view form, std::string_view control) { forms::user::Click(Form(form).Ctl(control)); }

    // Runs program code as one event, as the program's own handlers run.
    template <typename Fn>
    void Run(Fn&& fn)
    {
        app.forms().Run(std::forward<Fn>(fn));
    }

    // The last message box shown.
    const platform::MessageRequest& LastMessage() const
    {
        static const platform::MessageRequest none{};
        return platform.messages().empty() ? none : platform.messages().back();
    }
};

}  // namespace kelvorin::testing
