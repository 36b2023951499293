#pragma once
// The criteria form shown as "&Start" shows it, on a fresh application, and
// the ways a test brings it back to the front.

#include <string>
#include <string_view>

#include "shell/app_fixture.h"

namespace kelvorin::testing {

class Form1Test : public AppTest {
protected:
    void SetUp() override { Run([&] { Form("Form1").Show(); }); }

    forms::Form& Criteria() { return Form("Form1"); }
    forms::Control& Ctl(std::string_view name, std::int16_t index = -1) { return Criteria().Ctl(name, index); }
    void SetByCode(std::string_view name, std::int16_t index, const std::string& text)
    {
        Run([&] { Ctl(name, index).SetText(text); });
    }
    // Another form took the front and the criteria form is shown again,
    // which runs its activation.
    void Return()
    {
        Run([&] {
            Criteria().Hide();
            Criteria().Show();
        });
    }
};

}  // namespace kelvorin::testing
