// The data record and the test report judge a member alike: each of the six
// statuses agrees cell for cell, and so do the ratios the two define alike.
// A (3) 2x12 DF-L #2 on the fixture's 12 ft beam is tested in full under
// NDS 2018 (it passes: S = 94.92 in^3 against about 48 required); each case
// then changes the results as a check would leave them for a member that
// fails one check, passes by the NDS 1997 no-splits relief, exceeds a
// slenderness ratio of 50, or is an SCL product held to 5/16 in. The
// report is filled, then the record.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "criteria/accepted_criteria.h"
#include "report/report_fixture.h"

namespace kelvorin::testing {
namespace {

using Statuses = std::vector<std::string>;  // the report's six, in table order

struct AgreementCase {
    const char* name;
    std::function<void(ReportTest&)> change;
    Statuses report;  // bending, shear, total, live, overhang total, overhang live
};

// The report's status panel and the record's status and ratio cells of each
// check, and the report's ratio panel.
struct Column {
    const char* report_status;
    const char* report_ratio;
    const char* record_status;
    const char* record_ratio;
};
constexpr Column kColumns[] = {
    {"SecStatus", "SecPercent", "Label111", "Label152"},
    {"ShearStatus", "HorPercent", "Label112", "Label153"},
    {"DeflStatus", "DeflPercent", "Label113", "Label154"},
    {"LDeflStatus", "LDeflPercent", "Label114", "Label155"},
    {"OHDeflStatus", "OHDeflPercent", "Label159", "Label160"},
    {"OHLDeflStatus", "OHLDeflPercent", "Label164", "Label165"},
};

state::Deflections& Defl(ReportTest& t) { return t.app.analysis.deflection; }

// An overhanging beam whose overhang passes both its checks.
void Overhang(ReportTest& t)
{
    t.Choose("OHbutton");
    state::Deflections& d = Defl(t);
    d.defl_overhang_total = 0.05f;
    d.defl_overhang_total_allow = 0.1f;
    d.defl_overhang_total_ratio = 960;
    d.defl_overhang_live_flag = -1;
    d.defl_overhang_live = 0.03f;
    d.defl_overhang_live_allow = 0.0667f;
    d.defl_overhang_live_ratio = 1600;
}

// F'v of the tested member times a factor, as the actual stress.
void ShearStress(ReportTest& t, float times_fv_prime)
{
    t.app.design_checks.fv_actual = t.app.design_values.fv_prime * times_fv_prime;
}

const AgreementCase kCases[] = {
    {"Passes", [](ReportTest&) {}, {"OK", "OK", "OK", "OK", "", ""}},
    {"BendingFails",
     [](ReportTest& t) { t.app.design_checks.s_req = t.app.member_section.s * 1.01f; },
     {"Fail", "OK", "OK", "OK", "", ""}},
    {"ShearFails", [](ReportTest& t) { ShearStress(t, 1.5f); }, {"OK", "Fail", "OK", "OK", "", ""}},
    {"UpwardShearFailsByItsMagnitude", [](ReportTest& t) { ShearStress(t, -1.5f); },
     {"OK", "Fail", "OK", "OK", "", ""}},
    {"TotalDeflectionFails",
     [](ReportTest& t) { Defl(t).defl_total = Defl(t).defl_total_allow * 1.1f; },
     {"OK", "OK", "Fail", "OK", "", ""}},
    {"LiveDeflectionFails",
     [](ReportTest& t) { Defl(t).defl_live = Defl(t).defl_live_allow * 1.1f; },
     {"OK", "OK", "OK", "Fail", "", ""}},
    {"OverhangPasses", [](ReportTest& t) { Overhang(t); }, {"OK", "OK", "OK", "OK", "OK", "OK"}},
    {"OverhangTotalFails",
     [](ReportTest& t) {
         Overhang(t);
         Defl(t).defl_overhang_total = -0.12f;  // upward, judged by its size
     },
     {"OK", "OK", "OK", "OK", "Fail", "OK"}},
    {"OverhangLiveFails",
     [](ReportTest& t) {
         Overhang(t);
         Defl(t).defl_overhang_live = 0.07f;
     },
     {"OK", "OK", "OK", "OK", "OK", "Fail"}},
    {"PassesByTheNoSplitsRelief",
     [](ReportTest& t) {
         t.Edition(state::Nds::E1997);
         ShearStress(t, 1.5f);
     },
     {"OK", "OK", "OK", "OK", "", ""}},
    {"NoReliefBeyondTwiceFvPrime",
     [](ReportTest& t) {
         t.Edition(state::Nds::E1997);
         ShearStress(t, 2.5f);
     },
     {"OK", "Fail", "OK", "OK", "", ""}},
    {"NoReliefUnderNds2018", [](ReportTest& t) { ShearStress(t, 1.5f); }, {"OK", "Fail", "OK", "OK", "", ""}},
    {"SlendernessAbove50OnTheSpan", [](ReportTest& t) { t.app.stability.rb_over_50_flag = -1; },
     {"Fail", "OK", "OK", "OK", "", ""}},
    {"SlendernessAbove50OnTheOverhang",
     [](ReportTest& t) {
         Overhang(t);
         t.app.stability.overhang_rb_over_50_flag = -1;
     },
     {"Fail", "OK", "OK", "OK", "OK", "OK"}},
    {"TimberStrandBeyondFiveSixteenths",
     [](ReportTest& t) {
         t.Group(7);
         t.Run([&] { t.Form("Form2").Ctl("Combo1").SetListIndex(10); });  // 1.3E TimberStrand LSL
         t.app.member_section.depth = 7.25f;
         Defl(t).defl_total = 0.32f;  // within L / 360 = 0.40 in., beyond 5/16 in.
         Defl(t).defl_total_allow = 0.40f;
     },
     {"OK", "OK", "Fail", "OK", "", ""}},
};

void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }

class RecordReportAgreement : public ReportTest, public ::testing::WithParamInterface<AgreementCase> {
public:
    void SetUp() override
    {
        ReportTest::SetUp();
        Edition(state::Nds::E2018);
        TestedMember();
    }
    const std::string& RecordLabel(const char* name) { return Form("Form6").Ctl(name).Caption(); }
};

// The record's word for a failing span check is "Fails".
std::string ReportWord(const std::string& record_status)
{
    return record_status == "Fails" ? "Fail" : record_status;
}

TEST_P(RecordReportAgreement, StatusesAndRatiosAgreeCellForCell)
{
    const AgreementCase& c = GetParam();
    c.change(*this);
    Run([&] { criteria::AcceptCriteria(app); });  // as "OK Calculate" left it
    ASSERT_EQ(Fill(), report::FillEnd::Completed);
    app.session.report_shown_flag = -1;
    Run([&] { Form("Form6").Show(); });
    ASSERT_TRUE(Showing("Form6"));
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        const Column& column = kColumns[i];
        EXPECT_EQ(Caption(column.report_status), c.report[i]) << column.report_status;
        EXPECT_EQ(ReportWord(RecordLabel(column.record_status)), c.report[i]) << column.record_status;
        // The report's shear ratio stays against the member's own F'v where
        // the record's takes the no-splits F'v that passed it.
        if (app.design_checks.ch_no_splits_flag == -1 && i == 1) continue;
        EXPECT_EQ(RecordLabel(column.record_ratio), Caption(column.report_ratio)) << column.record_ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(Members, RecordReportAgreement, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AgreementCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvorin::testing
