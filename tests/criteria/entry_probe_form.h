#pragma once
// A small stand-in for the criteria form: the entry boxes, load letters and
// frames under their real names, wired by the real install functions, so
// the entry rules can be driven as a user drives them. Also the helpers the
// entry tests share: expected messages, a log of the boxes' changes and the
// calculator's result box.

#include <set>
#include <string>
#include <vector>

#include "criteria/form1_wiring.h"
#include "shell/app_fixture.h"

namespace kelvorin::testing {

class EntryProbeTest : public AppTest {
protected:
    static constexpr const char* kProbe = "Probe";

    void SetUp() override
    {
        app.forms().Register(kProbe, [this](forms::Form& f) { Design(f); });
        Form("Form1");  // its load resets the selection; let that happen first
        Run([&] { Form(kProbe).Show(); });
        app.selection.selection_status_text = "OK";
    }

    forms::Control& Box(std::string_view name, std::int16_t index = -1) { return Form(kProbe).Ctl(name, index); }
    forms::Control& OkCalculate() { return Box("CmdOK"); }
    forms::Control& MultiplyAndInsert() { return Box("Command3D25"); }
    bool SelectionReset() const { return app.selection.selection_status_text.empty(); }

    // The user replaces the whole text of a box by pasting.
    void PasteOver(forms::Control& box, const std::string& text)
    {
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Paste(box, text);
    }
    // The program sets a box's text, as a button or a file reader does.
    void SetByCode(forms::Control& box, const std::string& text)
    {
        Run([&] { box.SetText(text); });
    }

    // A message box titled "Kelvorin" with an OK button and this exact text.
    void ExpectMessage(const std::string& text, platform::MsgIcon icon = platform::MsgIcon::None)
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, text, "Kelvorin", icon, platform::MsgButtons::Ok});
        expected_prompts_.push_back(text);
    }
    // Every expected message was shown with exactly its text.
    void CheckPrompts()
    {
        std::vector<std::string> shown;
        for (const auto& m : platform.messages()) shown.push_back(m.prompt);
        EXPECT_EQ(shown, expected_prompts_);
    }

    // Records each change of a box with the number of messages shown so far,
    // then runs the box's own rule.
    struct Change {
        std::string text;
        std::size_t messagesBefore;
        friend bool operator==(const Change&, const Change&) = default;
    };
    std::vector<Change> changes;
    void LogChanges(forms::Control& box)
    {
        if (!logged_.insert(&box).second) return;
        auto rule = box.on_change;
        box.on_change = [this, rule](forms::Control& changed) {
            changes.push_back({changed.Text(), platform.messages().size()});
            rule(changed);
        };
    }

    // The calculator's result box; a stand-in form while the program has no
    // calculator.
    forms::Control& CalculatorResult()
    {
        if (app.forms().Find("Form25") == nullptr) {
            app.forms().Register("Form25", [](forms::Form& f) { f.Add(forms::ControlKind::TextBox, "CalT"); });
        }
        return Form("Form25").Ctl("CalT");
    }

private:
    struct BoxSpec {
        const char* name;
        std::int16_t members;  // 0: a single box
        std::int32_t maxLength;
        const char* text;
    };

    void Design(forms::Form& f)
    {
        using forms::ControlKind;
        static constexpr BoxSpec kBoxes[] = {
            {"UNIF", 0, 6, ""},    {"LUNIF", 0, 6, ""},      {"PT", 6, 7, ""},          {"LPT", 6, 7, ""},
            {"DIS", 6, 5, ""},     {"PAR", 5, 6, ""},        {"LPAR", 5, 6, ""},        {"BEGP", 5, 5, ""},
            {"ENDP", 5, 5, ""},    {"Text1", 0, 6, ""},      {"Text2", 0, 6, ""},       {"Tribute", 0, 6, ""},
            {"Span", 0, 5, ""},    {"UBLtext", 0, 5, ""},    {"CantUBLtext", 0, 5, ""}, {"Pitchtext", 0, 5, ""},
            {"Dur", 0, 4, "1.00"}, {"MaxDefl", 0, 4, "240"}, {"LMaxDefl", 0, 4, "360"},
        };
        for (const BoxSpec& spec : kBoxes) AddBoxes(f, spec, nullptr);
        forms::Control& panel = f.Add(ControlKind::Frame, "FramePSF");  // the PSF panel, open
        for (const char* name : {"PSF", "LPSF", "TribPSF"}) AddBoxes(f, {name, 5, 5, ""}, &panel);

        for (std::int16_t i = 0; i <= 5; ++i) f.Add(ControlKind::Label, "Labl20", i);
        for (std::int16_t i = 6; i <= 10; ++i) f.Add(ControlKind::Label, "Labl21", i);
        f.Add(ControlKind::Label, "Label35");
        for (const char* frame : {"Frame3D3", "Frame3D4", "Frame3D5"}) f.Add(ControlKind::Frame, frame);
        f.Add(ControlKind::Button3D, "CmdOK");
        f.Add(ControlKind::Button3D, "Command3D25");
        f.Add(ControlKind::Option, "SimpleButton").SetValue(true);
        f.Add(ControlKind::Option, "IncButton");

        criteria::InstallEntryRules(app, f);
        criteria::InstallLoadEntry(app, f);
    }

    static void AddBoxes(forms::Form& f, const BoxSpec& spec, forms::Control* container)
    {
        const std::int16_t first = spec.members == 0 ? -1 : 0;
        const std::int16_t last = spec.members == 0 ? -1 : static_cast<std::int16_t>(spec.members - 1);
        for (std::int16_t i = first; i <= last; ++i) {
            forms::Control& box = f.Add(forms::ControlKind::TextBox, spec.name, i);
            box.SetMaxLength(spec.maxLength);
            box.SetText(spec.text);
            box.SetContainer(container);
        }
    }

    std::vector<std::string> expected_prompts_;
    std::set<forms::Control*> logged_;
};

}  // namespace kelvorin::testing
