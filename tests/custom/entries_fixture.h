#pragma once
// The custom values form shown, for tests of what the user enters on it:
// the value boxes, the lumber kinds, the breadth groups and size buttons.
// It is reached as the user reaches it: the criteria form shown first, the
// custom values group chosen there, then this form shown.

#include <string>
#include <string_view>

#include "shell/app_fixture.h"

namespace kelvorin::testing {

class EntriesTest : public AppTest {
protected:
    static constexpr std::int16_t kCustomValuesGroup = 8;

    void SetUp() override
    {
        Run([&] { Form("Form1").Show(); });
        forms::user::ChooseItem(Form("Form1").Ctl("Combo1"), kCustomValuesGroup);
        Run([&] { Form2().Show(); });
        ASSERT_TRUE(Showing("Form2"));
    }

    forms::Form& Form2() { return Form("Form2"); }
    forms::Control& Ctl(std::string_view name, std::int16_t index = -1) { return Form2().Ctl(name, index); }
    std::string Caption(std::string_view name, std::int16_t index = -1) { return Ctl(name, index).Caption(); }

    // Sets a control from code, as the program's own steps do.
    void SetText(std::string_view name, const std::string& text)
    {
        Run([&] { Ctl(name).SetText(text); });
    }
    void SetValue(std::string_view name, std::int16_t value)
    {
        Run([&] { Ctl(name).SetValue(value); });
    }

    // A message box the next step must show, answered with OK.
    void ExpectOkMessage(const std::string& text, platform::MsgIcon icon = platform::MsgIcon::None)
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, text, "Kelvorin", icon, platform::MsgButtons::Ok});
    }
};

}  // namespace kelvorin::testing
