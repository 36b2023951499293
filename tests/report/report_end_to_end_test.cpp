// The wood beam road as a user drives it: a beam typed into the criteria
// form, "OK Calculate", a member in the selection form's boxes and its test,
// then the report's numbers against a hand calculation.

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace kelvorin::testing {
namespace {

class ReportRoadTest : public ReportTest {};

// Simple span L = 12 ft, 200 plf total of which 120 plf live; (3) 2x12
// DF-L #2 under NDS 2018: b = 4.5 in., d = 11.25 in.
//   S = b d^2 / 6 = 94.92 in^3, A = b d = 50.63 in^2, I = b d^3 / 12 = 533.94 in^4
//   self weight 0.243 x 50.625 = 12.30 plf, w = 212.30 plf
//   M = w L^2 / 8 = 3,821.4 ft-lb; Fb' = 900 psi: SReq = 12 M / Fb' = 50.95 in^3 (54%)
//   V = w L / 2 = 1,273.8 lb; Fv' = 180 psi: AReq = 1.5 V / Fv' = 10.62 in^2,
//     fv = 1.5 V / A = 37.7 psi (21%)
//   E = 1.6e6 psi, the program's simple-span coefficient 0.013 (for 5/384):
//     0.013 w L^4 / (E I) = 0.1158 in.; live part 120 / 212.3 of it = 0.0654 in.;
//     dead part x 1.5 creep = 0.0755 in.; total 0.1409 in.
//   allowances 144 / 240 = 0.60 in. (23%) and 144 / 360 = 0.40 in. (16%);
//   L / 1022 and L / 2201, both shown as ">1000"
//   R = 1,274 lb total, 720 lb live
TEST_F(ReportRoadTest, AMemberCheckedFromTheCriteriaFormIsReportedAsCalculatedByHand)
{
    Edition(state::Nds::E2018);
    Calculate();
    ASSERT_TRUE(Showing("Form3"));
    forms::Form& form3 = Form("Form3");
    forms::user::Type(form3.Ctl("Text1"), "(3) 2x");
    forms::user::Focus(form3.Ctl("Text2"));
    forms::user::Type(form3.Ctl("Text2"), "12");
    forms::user::Focus(form3.Ctl("Text3"));
    forms::user::Type(form3.Ctl("Text3"), "DF-L #2");
    forms::user::Click(form3.Ctl("CmdOK"));
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_FALSE(Showing("Form3"));

    const std::vector<std::pair<const char*, const char*>> expected{
        {"DisplayChoice", "(3) 2x 12  DF-L #2"},
        {"GradeLabel", "NDS 2018 Values"},
        {"SectionProp", "94.92"}, {"SectionReq", "50.95"}, {"SecStatus", "OK"}, {"SecPercent", "54%"},
        {"ShearProp", "50.63"}, {"ShearReq", "10.62"}, {"ShearStatus", "OK"}, {"HorPercent", "21%"},
        {"DeflProp", "0.14"}, {"DeflReq", "0.60"}, {"DeflStatus", "OK"}, {"DeflPercent", "23%"},
        {"LDeflProp", "0.07"}, {"LDeflReq", "0.40"}, {"LDeflStatus", "OK"}, {"LDeflPercent", "16%"},
        {"OHDeflStatus", ""}, {"OHLDeflStatus", ""},
        {"Label11", "Total Load Deflection    Max: L / 240   Actual: L / >1000"},
        {"Label6", "Live Load Deflection     Max: L / 360   Actual: L / >1000"},
        {"DeadDefl", "Dead Load Deflection (x 1.5 for creep)= 0.08  "},
        {"Label10", "Reactions: R1 LL = 720   R2 LL = 720"},
        {"Label15", "Reactions: R1 TL = 1274   R2 TL = 1274"},
        {"SmallChoice", "Note: (3) 2x 10 DF-L #2 may also be acceptable."},
        {"Modifiers", ""},
        {"DeflTooHigh", ""},
    };
    for (const auto& [control, text] : expected) EXPECT_EQ(Caption(control), text) << control;
    EXPECT_EQ(app.selection.selection_status_text, "OK");
    EXPECT_EQ(app.session.report_shown_flag, -1);

    // "OK  Select Member" goes on to the data record and hides the report.
    forms::user::Click(Ctl("Command2"));
    EXPECT_TRUE(Showing("Form6"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_TRUE(Loaded("Form5"));
}

}  // namespace
}  // namespace kelvorin::testing
