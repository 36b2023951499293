#pragma once
// The steel column form shown on a fresh application for a load, a D1
// length and a Ke typed on the column criteria form, with the helpers its
// tests share: the quick picks, the size box typed or pasted as a user
// does, the report's captions and the state of "OK  Select Member".

#include <map>
#include <string>

#include "columns/steel_column_check.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {

class SteelColumnTest : public AppTest {
protected:
    forms::Form& Form10() { return Form("Form10"); }
    forms::Control& Ctl(const char* name, std::int16_t index = -1) { return Form10().Ctl(name, index); }

    // The three boxes of the column criteria form, then Form10 shown (again:
    // hidden and shown in one event, as the criteria form would).
    void ShowFor(const std::string& load, const std::string& d1, const std::string& ke = "1.00")
    {
        Run([&] {
            Form10().Hide();
            forms::Form& criteria = Form("Form18");
            criteria.Ctl("cReacText").SetText(load);
            criteria.Ctl("cD1text").SetText(d1);
            criteria.Ctl("cModeText").SetText(ke);
            Form10().Show();
        });
    }

    // The next message box: its text and the program's title; OK pressed.
    void Expect(const std::string& text)
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, text, "Kelvorin", platform::MsgIcon::None,
                                platform::MsgButtons::Ok});
    }

    void ClickPick(const char* button, std::int16_t index = -1) { forms::user::Click(Ctl(button, index)); }
    void UpdateReport() { forms::user::Click(Ctl("StlColReportBut")); }

    // The user replaces the size box's text, typing or pasting.
    void TypeSize(const std::string& text)
    {
        forms::Control& box = Ctl("StlColSizeText");
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Type(box, text);
    }
    void PasteSize(const std::string& text)
    {
        forms::Control& box = Ctl("StlColSizeText");
        forms::user::Focus(box);
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Paste(box, text);
    }

    std::map<std::string, std::string> Report()
    {
        std::map<std::string, std::string> captions;
        for (const char* label : columns::kSteelReportLabels) captions[label] = Ctl(label).Caption();
        return captions;
    }
    bool ReportBlank()
    {
        for (const auto& [label, caption] : Report())
            if (!caption.empty()) return false;
        return true;
    }
    std::string QuickPicks()
    {
        std::string shown;
        for (const char* name : {"StdRndBut", "ExtraRndbut", "DblRndBut"}) shown += Ctl(name).Caption() + " | ";
        for (std::int16_t i = 0; i < 3; ++i) shown += Ctl("TubeCol", i).Caption() + (i < 2 ? " | " : "");
        return shown;
    }

    // "OK  Select Member" and its menu move together.
    bool RecordReachable()
    {
        const bool button = Ctl("PrintPreviewbutton").Enabled();
        EXPECT_EQ(button, Ctl("MnuGotoDataRecord").Enabled()) << "the record button and menu disagree";
        return button;
    }
};

}  // namespace kelvorin::testing
