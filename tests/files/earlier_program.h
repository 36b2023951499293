#pragma once
// An earlier run of the program, with a folder of its own: the user enters
// a beam on the criteria form and saves its criteria, which a test then
// loads into a fresh program. Every message it shows must be expected.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "forms/user_input.h"
#include "platform/scripted_platform.h"
#include "state/app.h"

namespace kelvorin::testing {

class EarlierProgram {
public:
    platform::ScriptedPlatform platform;
    state::App app{platform};

    EarlierProgram()
    {
        platform.SetFailureHandler([](const std::string& problem) { ADD_FAILURE() << "earlier program: " << problem; });
        app.forms().Run([&] { app.form("Form1").Show(); });
    }
    ~EarlierProgram() { EXPECT_EQ(platform.PendingAnswers(), 0u) << "earlier program: a queued answer was not used"; }
    EarlierProgram(const EarlierProgram&) = delete;
    EarlierProgram& operator=(const EarlierProgram&) = delete;

    forms::Control& Ctl(std::string_view name, std::int16_t index = -1) { return app.form("Form1").Ctl(name, index); }

    // Replaces the box's text as a user does: select it all and paste.
    void Enter(std::string_view name, const std::string& text)
    {
        forms::Control& box = Ctl(name);
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Paste(box, text);
    }
    void Click(std::string_view name) { forms::user::Click(Ctl(name)); }
    void ChooseGroup(std::int16_t list_position) { forms::user::ChooseItem(Ctl("Combo1"), list_position); }
    void Expect(const std::string& text) { platform.ExpectMessage({platform::MsgAnswer::Ok, text}); }

    // "Save Criteria..." under that name; the file's bytes.
    platform::Bytes SaveCriteria(const std::string& name)
    {
        platform.QueueFileChoice(name);
        Expect("Beam Criteria saved to disk as");
        forms::user::Click(Ctl("MnuSaveBeam"));
        return platform.ReadFile(platform.PathOf(name)).value_or(platform::Bytes{});
    }
};

}  // namespace kelvorin::testing
