#pragma once
// The column criteria form on screen with its stud panel shown through the
// one procedure that shows it, and the steps a user takes in the panel.

#include <string>
#include <string_view>
#include <vector>

#include "shell/app_fixture.h"
#include "studs/stud_panel.h"

namespace kelvorin::testing {

class StudPanelTest : public AppTest {
protected:
    void SetUp() override
    {
        Run([&] {
            Form("Form18").Show();
            studs::ShowStudPanel(app);
        });
        platform.ForgetShown();
    }

    forms::Form& Criteria() { return Form("Form18"); }
    forms::Control& Ctl(std::string_view name) { return Criteria().Ctl(name); }
    const std::string& Text(std::string_view name) { return Ctl(name).Text(); }

    // The program writes a text, as the record reader does.
    void SetByCode(std::string_view name, const std::string& text)
    {
        Run([&] { Ctl(name).SetText(text); });
    }
    // The user types over the whole text, character by character.
    void TypeOver(std::string_view name, const std::string& text)
    {
        forms::Control& box = Ctl(name);
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        if (text.empty()) forms::user::DeleteForward(box);
        else forms::user::Type(box, text);
    }
    // The user pastes over the whole text in one change.
    void PasteOver(std::string_view name, const std::string& text)
    {
        forms::Control& box = Ctl(name);
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Paste(box, text);
    }
    void ExpectMessage(const std::string& text, platform::MsgIcon icon = platform::MsgIcon::None)
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, text, "Kelvorin", icon, platform::MsgButtons::Ok});
    }
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> shown;
        for (const auto& m : platform.messages()) shown.push_back(m.prompt);
        return shown;
    }
};

}  // namespace kelvorin::testing
