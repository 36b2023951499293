#pragma once
// A steel beam on the criteria form, "OK Calculate" pressed as the user
// presses it, so that the steel selection form has filled its family and
// built its candidate list; a size typed and "OK Test" pressed. Messages
// are recorded, not scripted: each test says which came. The deflection
// limits are the form's L/240 total and L/360 live.

#include <string>
#include <vector>

#include "forms/user_input.h"
#include "wood/member_verdict.h"
#include "wood/wood_check_fixture.h"

namespace kelvorin::testing {

class SteelTest : public WoodCheckTest {
public:
    void SetUp() override
    {
        WoodCheckTest::SetUp();
        platform.SetFailureHandler([](const std::string&) {});
        Group(criteria_steel_group);
    }

    static constexpr std::int16_t criteria_steel_group = 9;

    // A simple span with a uniform load; the steel family option and the
    // span's unbraced length.
    void SimpleBeam(const std::string& span, const std::string& total, const std::string& live)
    {
        Choose("SimpleSpanbutton");
        Box("Span", span);
        Box("UNIF", total);
        Box("LUNIF", live);
    }
    void Family(const char* option) { Run([&] { Form1().Ctl(option).SetValue(true); }); }
    void Unbraced(const std::string& text) { Box("UBLtext", text); }

    // "OK Calculate": the steel selection form shows with its list.
    void CalculateSteel()
    {
        Run([&] { Form1().Show(); });
        forms::user::Click(Form1().Ctl("CmdOK"));
        ASSERT_TRUE(Showing("Form22")) << "OK Calculate did not show the steel selection";
        platform.ForgetShown();
    }

    forms::Form& Form22() { return Form("Form22"); }
    std::string Caption22(std::string_view name, std::int16_t index = -1) { return Form22().Ctl(name, index).Caption(); }

    // A size typed into the entry and "OK Test" pressed.
    void OkTest(const std::string& size)
    {
        Run([&] { Form22().Ctl("StlChoice").SetText(size); });
        forms::user::Click(Form22().Ctl("CmdOK"));
    }

    // The listed sizes, entries 0 to 15, up to the first empty one.
    std::vector<std::string> Listed()
    {
        std::vector<std::string> names;
        for (std::int16_t i = 0; i < 16; ++i) {
            const std::string& name = Caption22("StlPick", i);
            if (name.empty()) break;
            names.push_back(name);
        }
        return names;
    }

    // The verdict the report takes on the shared results.
    wood::MemberVerdict Verdict()
    {
        wood::MemberVerdict verdict;
        Run([&] { verdict = wood::JudgeMember(app, wood::CheckOutcome{}); });
        return verdict;
    }

    // What a steel check shares with the report and the record.
    struct Shared {
        std::string breadth, depth, text, selected;
        std::int16_t lc, lu;
        float w, m, ohm, r1, r2, fb, s, s_req, fb_prime, v, fv_prime, a, fv, a_req, i, defl;
        friend bool operator==(const Shared&, const Shared&) = default;
    };
    Shared SharedResults() const
    {
        const state::SteelState& st = app.steel;
        return {st.steel_breadth_text, st.steel_depth_text, st.max_unbraced_length_text,
                app.selection.selected_steel_text, st.steel_lc_flag, st.steel_lu_flag,
                app.member_section.self_weight, app.analysis.m, app.analysis.overhang_design_moment, app.analysis.r1,
                app.analysis.r2, app.design_values.fb, app.member_section.s, app.design_checks.s_req,
                app.design_values.fb_prime, app.analysis.v, app.design_values.fv_prime, app.member_section.a,
                app.design_checks.fv_actual, app.design_checks.a_req, app.member_section.i,
                app.analysis.deflection.defl_total};
    }

    // Back from the report to the selection form, as its back menu goes.
    void BackToSelection()
    {
        Run([&] {
            Form("Form5").Hide();
            Form22().Show();
        });
        platform.ForgetShown();
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const platform::MessageRequest& each : platform.messages()) texts.push_back(each.prompt);
        return texts;
    }
};

}  // namespace kelvorin::testing
