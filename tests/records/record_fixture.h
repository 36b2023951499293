#pragma once
// The program with the results of a checked wood beam in its shared state,
// ready for the data record form to fill: a 12 ft simple span of a member
// with S 30 in^3 and A 20 in^2, every divisor of the record non-zero.

#include <string>
#include <string_view>

#include "../shell/app_fixture.h"
#include "criteria/accepted_criteria.h"
#include "state/nds_edition.h"

namespace kelvorin::testing {

class RecordTest : public AppTest {
protected:
    void SetUp() override
    {
        Run([&] { Criteria(); });  // its load sets the edition from the defaults
        app.session.report_shown_flag = -1;
        app.geometry.span_length = 12;
        app.member_section.s = 30;
        app.member_section.a = 20;
        app.member_section.size_class = "2x";
        app.member_section.self_weight = 5;
        app.loads.self_weight_total = 60;
        app.design_checks.s_req = 15;
        app.design_checks.a_req = 10;
        app.design_checks.fv_actual = 90;
        app.design_values.fb = 900;
        app.design_values.fb_prime = 1035;
        app.design_values.fv = 180;
        app.design_values.fv_prime = 180;
        app.design_values.e = 1.6f;
        app.design_values.e_prime = 1.6f;
        app.design_values.fc_perp = 625;
        app.design_values.fc_perp_prime = 625;
        app.adjustment_factors.cd = 1.0f;
        app.adjustment_factors.cf = 1.2f;
        app.adjustment_factors.cr = 1.0f;
        app.stability.cl = 1.0f;
        app.analysis.r1 = 1250;
        app.analysis.r2 = 1250;
        app.analysis.m = 3750;
        app.analysis.v = 1250;
        app.analysis.v_reduced = 1100;
        state::Deflections& defl = app.analysis.deflection;
        defl.defl_total = 0.2f;
        defl.defl_total_allow = 0.6f;
        defl.defl_total_ratio = 720;
        defl.defl_dead = 0.1f;
        defl.creep_factor = 1.5f;
        app.nds.SetFlag(state::Nds::E2018, -1);
    }

    forms::Form& Record() { return Form("Form6"); }
    forms::Form& Criteria() { return Form("Form1"); }
    const std::string& Label(std::string_view name) { return Record().Ctl(name).Caption(); }
    bool Visible(std::string_view name) { return Record().Ctl(name).Visible(); }

    // An option or check box of the criteria form, as the program sets it.
    void Set(std::string_view name, bool on, std::int16_t index = -1)
    {
        Run([&] {
            forms::Control& control = Criteria().Ctl(name, index);
            if (control.Kind() == forms::ControlKind::CheckBox) {
                control.SetValue(static_cast<std::int16_t>(on ? 1 : 0));
            } else {
                control.SetValue(on);
            }
        });
    }
    void Box(std::string_view name, const std::string& text, std::int16_t index = -1)
    {
        Run([&] { Criteria().Ctl(name, index).SetText(text); });
    }

    // "OK Calculate" accepted the criteria form's beam, the test report was
    // shown for it (criteria changes clear that) and the record becomes the
    // active form: its fill runs.
    void ShowRecord()
    {
        Run([&] { criteria::AcceptCriteria(app); });
        ReportShownForTheAcceptedBeam();
        Run([&] { Record().Show(); });
    }
    // What the test report's fill notes: the results in the shared state
    // are its member's, tested under the criteria now accepted.
    void ReportShownForTheAcceptedBeam()
    {
        app.session.report_shown_flag = -1;
        app.session.report_acceptance = app.accepted_criteria.number;
        app.session.report_member_check = app.session.member_checks_run;
    }
    // The record shown again as it stands, after the criteria form was the
    // active form.
    void ShowRecordAgain()
    {
        Run([&] { Criteria().Show(); });
        ShowRecord();
    }
};

}  // namespace kelvorin::testing
