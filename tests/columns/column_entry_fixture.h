#pragma once
// The column criteria form on screen, with helpers to drive its boxes as a
// user does, to fill a complete column by code and to expect the messages
// its rules give (title "Kelvorin", OK only).

#include <string>
#include <string_view>
#include <vector>

#include "columns/column_entry_rules.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {

class ColumnEntryTest : public AppTest {
protected:
    void SetUp() override
    {
        Run([&] { Form("Form18").Show(); });
        platform.ForgetShown();
    }

    forms::Form& Criteria() { return Form("Form18"); }
    forms::Control& Ctl(std::string_view name, std::int16_t index = -1) { return Criteria().Ctl(name, index); }

    // The program writes a text, as a cycle button or a file reader does.
    void SetByCode(std::string_view name, const std::string& text)
    {
        Run([&] { Ctl(name).SetText(text); });
    }
    void SetValueByCode(std::string_view name, std::int16_t value)
    {
        Run([&] { Ctl(name).SetValue(value); });
    }
    // The user replaces the whole text by pasting.
    void PasteOver(std::string_view name, const std::string& text)
    {
        forms::Control& box = Ctl(name);
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Paste(box, text);
    }
    // The user types over the whole text, character by character.
    void TypeOver(std::string_view name, const std::string& text)
    {
        forms::Control& box = Ctl(name);
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Type(box, text);
    }
    bool Focused(std::string_view name) { return Ctl(name).HasFocus(); }

    void ExpectMessage(const std::string& text, platform::MsgIcon icon = platform::MsgIcon::None)
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, text, "Kelvorin", icon, platform::MsgButtons::Ok});
    }
    // The prompts shown since the last ForgetShown, in order.
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> shown;
        for (const auto& m : platform.messages()) shown.push_back(m.prompt);
        return shown;
    }

    // A complete wood column: 6x6 Post and Timber, 10 ft both planes.
    void FillWoodColumn()
    {
        Run([&] {
            Ctl("WoodButton").SetValue(true);
            Ctl("cReacText").SetText("12000");
            Ctl("cHTtext").SetText("10");
            Ctl("cD1text").SetText("10");
            Ctl("cD2text").SetText("10");
            Ctl("cFcText").SetText("1000");
            Ctl("cEtext").SetText("1.6");
            Ctl("cDurText").SetText("1.00");
            Ctl("cModeText").SetText("1.00");
            Ctl("ColSpeciesCombo").SetText("Douglas Fir-Larch #1");
        });
    }
    // A complete steel column: the steel presets and 12 ft in plane D1.
    void FillSteelColumn()
    {
        Run([&] {
            Ctl("SteelButton").SetValue(true);
            Ctl("cFcText").SetText("36,000");
            Ctl("cEtext").SetText("29");
            Ctl("cReacText").SetText("20000");
            Ctl("cHTtext").SetText("12");
            Ctl("cD1text").SetText("12");
            Ctl("cModeText").SetText("1.00");
        });
        platform.ForgetShown();
    }

    // " OK Calculate" pressed by the user.
    void PressOk() { forms::user::Click(Ctl("CmdOK")); }
};

}  // namespace kelvorin::testing
