#pragma once
// The notch tool on screen, as the criteria form's "&Notches" leaves it
// (no program-defaults file: NDS 2018 in force); and its standard sizes
// picker.

#include <string>
#include <string_view>
#include <vector>

#include "forms/user_input.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {

class NotchMemberTest : public AppTest {
protected:
    void OpenTool()
    {
        Run([&] { Form("Form1").Show(); });
        Click("Form1", "MnuNotches");
    }
    forms::Form& Tool() { return Form("FormTessivane"); }
    forms::Control& Tool(std::string_view control) { return Tool().Ctl(control); }
    std::string ToolText(std::string_view control) { return Tool(control).Text(); }

    void ChooseMember(std::int16_t position) { forms::user::ChooseItem(Tool("MemberListBox"), position); }
    void TypeInto(std::string_view control, const std::string& text)
    {
        forms::Control& box = Tool(control);
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Type(box, text);
    }

    // "Select Standard Sizes..." pressed on the tool.
    forms::Form& OpenPicker()
    {
        forms::user::Click(Tool("StdSizeCmd"));
        return Form("StdSizesForm");
    }
    forms::Control& Picker(std::string_view control) { return Form("StdSizesForm").Ctl(control); }
    void Choose(std::string_view control, std::int16_t position)
    {
        forms::user::ChooseItem(Picker(control), position);
    }
    std::vector<std::string> ListOf(std::string_view control) { return Picker(control).List(); }
};

}  // namespace kelvorin::testing
