#pragma once
// The column criteria form reached as a user reaches it: "&Columns" on the
// criteria form.

#include <string>
#include <string_view>

#include "shell/app_fixture.h"

namespace kelvorin::testing {

class ColumnFormTest : public AppTest {
protected:
    // "&Columns" on the criteria form.
    void OpenColumns() { Click("Form1", "MnuColDesign"); }

    forms::Form& Form18() { return Form("Form18"); }
    forms::Control& Ctl18(std::string_view name, std::int16_t index = -1) { return Form18().Ctl(name, index); }
    std::string Text18(std::string_view name) { return Ctl18(name).Text(); }
};

}  // namespace kelvorin::testing
