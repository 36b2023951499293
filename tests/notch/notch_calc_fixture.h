#pragma once
// The notch tool on screen with NDS 2018 in force, and the entries of a
// notch typed in as a user would: V, the sizes, the species, Fv, the notch
// type, dn and e, then "OK Calculate".

#include <optional>
#include <string>
#include <string_view>

#include "forms/user_input.h"
#include "shell/app_fixture.h"
#include "state/nds_edition.h"

namespace kelvorin::testing {

struct NotchEntries {
    std::int16_t member = 0;  // 0 sawn, 1 round, 2 glu-lam
    std::string v = "2000";
    std::string b = "3.5";     // not typed for a round member
    std::string d = "11.25";
    std::string fv = "180";
    std::int16_t notch = 0;    // 0 tension, 1 compression, 2 tapered
    std::string dn = "9";
    std::string e;             // typed when not empty
    // The dn tool of a tapered notch, typed before dn and e.
    std::string rd = "5.5", t = "3.5", rp = "6";
    bool wet = false;
    std::int16_t duration = 0;  // DurListbox position
};

class NotchCalcTest : public AppTest {
protected:
    void SetUp() override { app.nds.SetFlag(state::Nds::E2018, -1); }

    void OpenTool() { Run([&] { Form("FormTessivane").Show(); }); }
    forms::Form& Tool() { return Form("FormTessivane"); }
    forms::Control& Tool(std::string_view control) { return Tool().Ctl(control); }
    std::string Caption(std::string_view control) { return Tool(control).Caption(); }

    // The whole text of the box replaced in one change.
    void Enter(std::string_view box, const std::string& text)
    {
        forms::Control& control = Tool(box);
        forms::user::Focus(control);
        forms::user::Select(control, 0, static_cast<std::int32_t>(control.Text().size()));
        forms::user::Paste(control, text);
    }
    void Choose(std::string_view list, std::int16_t position) { forms::user::ChooseItem(Tool(list), position); }

    // Opens the tool and enters the notch.
    void EnterNotch(const NotchEntries& n)
    {
        OpenTool();
        Choose("MemberListBox", n.member);
        Enter("MaxVtextbox", n.v);
        if (n.member != 1) Enter("breadthtextbox", n.b);
        Enter("depthtextbox", n.d);
        Choose("SpecieCombo", 0);
        Enter("Fvtextbox", n.fv);
        if (n.wet) forms::user::Click(Tool("WetUseCheckbox"));
        if (n.duration != 0) Choose("DurListbox", n.duration);
        Choose("NotchListBox", n.notch);
        if (n.notch == 2) {
            Enter("rdTextbox", n.rd);
            Enter("tTextbox", n.t);
            Enter("rpTextbox", n.rp);
        }
        Enter("dnTextbox", n.dn);
        if (!n.e.empty()) Enter("eTextbox", n.e);
    }

    void Calculate() { forms::user::Click(Tool("OKcalcCmd")); }

    bool ResultsReady() const { return app.notch.results_ready_flag == -1; }

    // Every result label blank and the results not ready.
    void ExpectNoResults()
    {
        for (const char* label : {"AnLabel", "MinSpanLabel", "AngleLabel", "AdjFvLabel", "CriticalfvLabel",
                                  "RatioFvLabel", "ShearStatusLabel"}) {
            EXPECT_EQ(Caption(label), "") << label;
        }
        EXPECT_EQ(app.notch.results_ready_flag, 0);
    }
};

}  // namespace kelvorin::testing
