#pragma once
// The stud data record over a hand-worked stud: the stud panel of the
// column criteria form as typed and the results its check stores, set by
// hand, so the record is tested on its own.
//
// The stud is the hand-worked one of hand_worked_stud.h.

#include <string>
#include <string_view>

#include "shell/app_fixture.h"
#include "studs/hand_worked_stud.h"

namespace kelvorin::testing {

class StudRecordTest : public AppTest {
protected:
    void SetUp() override
    {
        app.report.default_heading1 = "Acme Engineering";
        app.report.default_heading2 = "Structural Calculations";
        app.nds.SetFlag(state::Nds::E2018, -1);
        Run([&] { TypeHandWorkedPanel(Form("Form18")); });
        app.stud.results = HandWorkedStud();
    }

    forms::Form& Panel() { return Form("Form18"); }
    forms::Form& Record() { return Form("Form28"); }
    const std::string& Caption(std::string_view label) { return Record().Ctl(label).Caption(); }

    void Type(std::string_view box, const std::string& text)
    {
        Run([&] { Panel().Ctl(box).SetText(text); });
    }

    // The record shown as "Report" shows it: the panel's form hidden.
    void ShowRecord()
    {
        Run([&] {
            Form("Form28").Show();
            Panel().Hide();
        });
    }

    // Another form took the front and the record is shown again, which
    // runs its activation.
    void ReturnToRecord()
    {
        Run([&] {
            Record().Hide();
            Record().Show();
        });
    }
};

}  // namespace kelvorin::testing
