#pragma once
// The program with a beam on the criteria form, for tests of the test
// report: results can be set as a member check leaves them and the report
// filled from them, or a member checked in full and reported.

#include <string>
#include <string_view>

#include "report/report_fill.h"
#include "report/test_report_layout.h"
#include "files/scl_files_saved.h"
#include "wood/wood_check_fixture.h"

namespace kelvorin::testing {

class ReportTest : public WoodCheckTest {
public:
    // Not a first start: an SCL member's form reads saved values files.
    void SetUp() override
    {
        WoodCheckTest::SetUp();
        SaveSclValuesFiles(app);
    }

    forms::Form& Form5() { return Form("Form5"); }
    forms::Control& Ctl(std::string_view name) { return Form5().Ctl(name); }
    std::string Caption(std::string_view name) { return Ctl(name).Caption(); }
    bool DarkRed(std::string_view name) { return Ctl(name).ForeColor() == forms::OptionalColor(forms::kDarkRed); }
    bool Black(std::string_view name) { return Ctl(name).ForeColor() == forms::OptionalColor(forms::kBlack); }
    bool Grey(std::string_view name)
    {
        return Ctl(name).ForeColor() == forms::OptionalColor(report::kInapplicableGrey);
    }

    report::FillEnd Fill()
    {
        report::FillEnd end = report::FillEnd::Failed;
        Run([&] { end = report::LoadForm5(app); });
        return end;
    }

    // A beam calculated and a (3) 2x12 DF-L #2 tested in full, as "OK
    // Test" leaves it: the report shown, everything a data record reads set.
    void TestedMember()
    {
        Calculate();
        Member("(3) 2x", "12", "DF-L #2");
        forms::user::Click(Form("Form3").Ctl("CmdOK"));
        ASSERT_TRUE(Showing("Form5"));
    }

    // A 2x10 that passes everything on a simple span of 12 ft with live
    // load, as a wood check leaves it.
    void PassingResults()
    {
        app.member_section.s = 21.39f;
        app.member_section.a = 13.88f;
        app.member_section.depth = 9.25f;
        app.member_section.size_class = "2x";
        app.design_checks.s_req = 18.0f;
        app.design_checks.a_req = 10.0f;
        app.design_checks.fv_actual = 100.0f;
        app.design_values.fv_prime = 180.0f;
        state::Deflections& d = app.analysis.deflection;
        d.defl_live_flag = -1;
        d.defl_total = 0.3f;
        d.defl_total_allow = 0.6f;
        d.defl_total_ratio = 480.0f;
        d.defl_live = 0.2f;
        d.defl_live_allow = 0.4f;
        d.defl_live_ratio = 720.0f;
        d.defl_dead = 0.1f;
        d.creep_factor = 1.5f;
        app.analysis.r1 = 1250.0f;
        app.analysis.r2 = 1250.0f;
        app.analysis.r1_live = 720.0f;
        app.analysis.r2_live = 720.0f;
        Member("2x", "10", "DF-L #2");
    }
};

}  // namespace kelvorin::testing
