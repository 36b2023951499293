#pragma once
// The column criteria form reached as a user reaches it: "&Columns" on the
// criteria form, which is shown first.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "forms/user_input.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {

class ColumnFormTest : public AppTest {
protected:
    // The criteria form on screen (its load reads the program defaults),
    // then "&Columns".
    void ShowCriteriaForm() { Run([&] { Form("Form1").Show(); }); }
    void OpenColumns()
    {
        ShowCriteriaForm();
        Click("Form1", "MnuColDesign");
    }

    forms::Form& Form18() { return Form("Form18"); }
    forms::Control& Ctl18(std::string_view name, std::int16_t index = -1) { return Form18().Ctl(name, index); }
    std::string Text18(std::string_view name) { return Ctl18(name).Text(); }
    bool Chosen18(std::string_view name) { return Ctl18(name).Value() != 0; }

    // Texts put into Form18's boxes by program code.
    void Fill18(std::initializer_list<std::pair<const char*, const char*>> texts)
    {
        Run([&] {
            for (const auto& [box, text] : texts) Ctl18(box).SetText(text);
        });
    }
    void Menu18(std::string_view item) { forms::user::Click(Ctl18(item)); }

    // The notes form's seven boxes, as the user leaves them.
    void WriteNoteBox(int line, const char* text)
    {
        Run([&] { Form("Form21").Ctl("Text" + std::to_string(line)).SetText(text); });
    }
};

}  // namespace kelvorin::testing
