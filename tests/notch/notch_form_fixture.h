#pragma once
// The notch tool opened as a user opens it: the criteria form shown, then
// its "&Notches".

#include <string>
#include <string_view>

#include "shell/app_fixture.h"

namespace kelvorin::testing {

class NotchFormTest : public AppTest {
protected:
    void OpenNotches()
    {
        Run([&] { Form("Form1").Show(); });
        Click("Form1", "MnuNotches");
    }

    forms::Form& Tool() { return Form("FormTessivane"); }
    forms::Control& Ctl(std::string_view name) { return Tool().Ctl(name); }
    std::string Text(std::string_view name) { return Ctl(name).Text(); }

    // The tool's exit question, answered.
    void ExpectExitQuestion(platform::MsgAnswer answer, const char* title)
    {
        platform.ExpectMessage({answer, "Do you wish to exit Notches?", title, platform::MsgIcon::Question,
                                platform::MsgButtons::OkCancel});
    }
};

}  // namespace kelvorin::testing
