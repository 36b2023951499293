#pragma once
// The criteria form shown on a fresh application, its material group set,
// and the custom values form shown from it as "OK Calculate" shows it.

#include <string>
#include <string_view>

#include "shell/app_fixture.h"

namespace kelvorin::testing {

class ShownFormTest : public AppTest {
protected:
    static constexpr std::int16_t kScl = 7;
    static constexpr std::int16_t kCustomValues = 8;

    void SetUp() override { Run([&] { Form("Form1").Show(); }); }

    forms::Form& Form2() { return Form("Form2"); }
    forms::Control& Ctl(std::string_view name, std::int16_t index = -1) { return Form2().Ctl(name, index); }
    // The material group as the user picks it from the criteria form's list.
    void Group(std::int16_t position) { forms::user::ChooseItem(Form("Form1").Ctl("Combo1"), position); }
    void Show() { Run([&] { Form2().Show(); }); }
    // Another form came to the front (help, notes, report) and the user
    // returned: the form is shown again.
    void Return()
    {
        Run([&] {
            Form2().Hide();
            Form2().Show();
        });
    }
    void Set(std::string_view name, const std::string& text) { Run([&] { Ctl(name).SetText(text); }); }
};

}  // namespace kelvorin::testing
