// The lines the steel selection form writes each time it becomes active:
// the family's face, the design moment and reactions, the selection status
// (with a fixed clock), the bracing line and whether "More" is offered.

#include <gtest/gtest.h>

#include "steel/steel_selection_steps.h"
#include "steel_form_fixture.h"

namespace kelvorin::testing {
namespace {

// ---------------------------------------------------------------- loads

struct LoadsCase {
    // Each name becomes the suffix of the instantiated test's name, so it must be unique and made
    // only of letters, digits or underscores.
    const char* name;
    float moment, r1, r2;
    const char* moment_line;
    const char* r1_line;
    const char* r2_line;
};

// "#,###" shows nothing for zero, "#,##0" at least the 0; both round to
// whole numbers, halves away from zero, and group thousands.
const LoadsCase kLoadsCases[] = {
    {"Zero", 0, 0, 0, "Max Moment =  ft-lbs", "Reaction 1 = 0", "Reaction 2 = "},
    {"BelowAHalf", 0.4f, 0.4f, 0.4f, "Max Moment =  ft-lbs", "Reaction 1 = 0", "Reaction 2 = "},
    {"Small", 999.5f, 12, 7, "Max Moment = 1,000 ft-lbs", "Reaction 1 = 12", "Reaction 2 = 7"},
    {"Large", 1234567, 98765.5f, 1000000, "Max Moment = 1,234,567 ft-lbs", "Reaction 1 = 98,766",
     "Reaction 2 = 1,000,000"},
};

class LoadsLine : public SteelFormTest, public ::testing::WithParamInterface<LoadsCase> {};

TEST_P(LoadsLine, FormatsTheMomentAndReactions)
{
    // Only the design moment and the two total reactions are set here; ShowDesignLoads is called
    // on its own, without "OK Calculate".
    const LoadsCase& c = GetParam();
    app.analysis.design_moment = c.moment;
    app.analysis.r1_total = c.r1;
    app.analysis.r2_total = c.r2;
    Run([&] { steel::ShowDesignLoads(app, Form22()); });
    // The moment and R2 follow "#,###" and R1 follows "#,##0". In the BelowAHalf case 0.4 rounds
    // to 0, so R1 reads "0" while the other two are left blank. In the Large case 98,765.5 rounds
    // away from zero to 98,766.
    EXPECT_EQ(Caption("StlMoment"), c.moment_line);
    EXPECT_EQ(Caption("StlReac1"), c.r1_line);
    EXPECT_EQ(Caption("StlReac2"), c.r2_line);
}

INSTANTIATE_TEST_SUITE_P(Steel, LoadsLine, ::testing::ValuesIn(kLoadsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "OK Calculate" itself: 400 plf over 20 ft, wL^2/8 = 400 x 400 / 8 =
// 20,000 ft-lb and wL/2 = 4,000 lb at each end.
TEST_F(SteelFormTest, OkCalculateShowsItsMomentAndReactions)
{
    CalculateWithList(3);
    // A load spread evenly on a simple span gives the same reaction at both ends, so both lines
    // read 4,000.
    EXPECT_EQ(Caption("StlMoment"), "Max Moment = 20,000 ft-lbs");
    EXPECT_EQ(Caption("StlReac1"), "Reaction 1 = 4,000");
    EXPECT_EQ(Caption("StlReac2"), "Reaction 2 = 4,000");
}

// ---------------------------------------------------------------- status

struct StatusCase {
    const char* name;
    int listed;  // rows written, from row 0
    // Copied into saved_selection_flag.
    bool saved;
    // Copied into selection_status_text. "Fail" reads as "Fails" in the line; any status other
    // than "OK", "Fail" or "" leaves the line alone.
    const char* status;
    const char* expected;
    forms::Color colour;
};

// The order shows precedence. With no rows listed, the empty-list text wins even though a saved
// selection with status OK is set.
const StatusCase kStatusCases[] = {
    {"EmptyListComesFirst", 0, true, "OK", "No beams from the database meet the requirements", forms::kDarkRed},
    {"SavedSelection", 3, true, "OK", "Saved: W 12x 26   -  Status: OK", forms::kBlack},
    {"NoneTested", 3, false, "", "   Selection:  None", forms::kBlack},
    {"Failing", 3, false, "Fail", " Selection:   W 12x 26   -  Status: Fails   -  Date: 3/07/26", forms::kBlack},
    {"Passing", 3, false, "OK", " Selection:   W 12x 26   -  Status: OK   -  Date: 3/07/26", forms::kBlack},
    {"AnyOtherLeavesTheLine", 3, false, "Pending", "as before", forms::kRed},
};

class StatusLine : public SteelFormTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLine, TakesTheFirstCaseThatHolds)
{
    const StatusCase& c = GetParam();
    // A fixed clock makes the Date part of the Failing and Passing lines predictable.
    platform.SetNow({2026, 3, 7, 14, 5, 0});
    // WriteList(0) leaves every row empty, which gives the empty-list case.
    WriteList(c.listed);
    Run([&] {
        // The saved panel's text is what SavedSelection copies. The "as before" red caption lets
        // AnyOtherLeavesTheLine show that neither the text nor the colour is touched.
        Form("Form1").Ctl("SavePanel").SetCaption("Saved: W 12x 26   -  Status: OK");
        Form22().Ctl("StlStatis").SetCaption("as before");
        Form22().Ctl("StlStatis").SetForeColor(forms::kRed);
    });
    app.selection.saved_selection_flag = c.saved;
    app.selection.selection_status_text = c.status;
    // The member text appears only in the Failing and Passing lines.
    app.selection.selected_member_text = "W 12x 26";
    Run([&] { steel::ShowSelectionStatus(app, Form22()); });
    EXPECT_EQ(Caption("StlStatis"), c.expected);
    EXPECT_EQ(Form22().Ctl("StlStatis").ForeColor(), forms::OptionalColor(c.colour));
}

INSTANTIATE_TEST_SUITE_P(Steel, StatusLine, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the shown page counts: a candidate in row 8 alone is no list.
TEST_F(SteelFormTest, ACandidateOnlyBeyondTheFirstPageIsNoList)
{
    // Rows 0 to 7 stay empty, so the status finds no list even though row 8 holds a size.
    Run([&] { Form22().Ctl("StlPick", 8).SetCaption("W 12x 26"); });
    Run([&] { steel::ShowSelectionStatus(app, Form22()); });
    EXPECT_EQ(Caption("StlStatis"), "No beams from the database meet the requirements");
}

// ---------------------------------------------------------------- bracing

struct BracingCase {
    const char* name;
    const char* family;  // the steel type option
    bool overhang;
    const char* span;      // UBLtext as typed
    const char* overhang_length;  // CantUBLtext as typed
    const char* expected;
};

// The order shows precedence. Tubes and plates answer before any length is read. With an overhang,
// the longer of the two lengths is shown as typed: "6" against "6.0" keeps "6", "6" against "7.5"
// shows "7.5". "Any" compares as 0, so "Any" against "3" shows 3. With an overhang, only both
// lengths at zero or empty count as braced.
const BracingCase kBracingCases[] = {
    {"Tube", "TUbutton", false, "8", "", "Compression flange lateral support not required"},
    {"Plate", "PLbutton", false, "8", "", "Top loading and full lateral support required"},
    {"DoublePlate", "DblPLbutton", true, "8", "9", "Top loading and full lateral support required"},
    {"SpanZero", "WFbutton", false, "0", "", "Laterally supported compression flange"},
    {"SpanEmpty", "SFbutton", false, "", "", "Laterally supported compression flange"},
    {"SpanAny", "WFbutton", false, "Any", "", "Proposed Max Unbraced Length is Any ft"},
    {"SpanLength", "CFbutton", false, "8.5", "", "Proposed Max Unbraced Length is 8.5 ft"},
    {"OverhangBothBraced", "WFbutton", true, "0", "", "Laterally supported compression flange"},
    {"OverhangOnlySpanBraced", "WFbutton", true, "0", "4", "Proposed Max Unbraced Length is 4 ft"},
    {"OverhangShorter", "MCbutton", true, "6", "4", "Proposed Max Unbraced Length is 6 ft"},
    {"OverhangEqual", "WFbutton", true, "6", "6.0", "Proposed Max Unbraced Length is 6 ft"},
    {"OverhangLonger", "WFbutton", true, "6", "7.5", "Proposed Max Unbraced Length is 7.5 ft"},
    {"AnyReadsAsZero", "WFbutton", true, "Any", "3", "Proposed Max Unbraced Length is 3 ft"},
};

class BracingLine : public SteelFormTest, public ::testing::WithParamInterface<BracingCase> {};

TEST_P(BracingLine, TakesTheFirstCaseThatHolds)
{
    const BracingCase& c = GetParam();
    Choose(c.family);
    // The overhang option is chosen after the family, so both are set for the same case.
    if (c.overhang) Choose("OHbutton");
    Run([&] {
        Ctl("UBLtext").SetText(c.span);
        Ctl("CantUBLtext").SetText(c.overhang_length);
        // The progress text is painted first, in dark red. The check of the foreground colour then
        // proves that ShowBracing puts it back to black as well as replacing the text.
        steel::ShowProgress(app, Form22());
        steel::ShowBracing(app, Form22());
    });
    EXPECT_EQ(Caption("StlPanel"), c.expected);
    EXPECT_EQ(Form22().Ctl("StlPanel").ForeColor(), forms::OptionalColor(forms::kBlack));
}

INSTANTIATE_TEST_SUITE_P(Steel, BracingLine, ::testing::ValuesIn(kBracingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- More

struct MoreCase {
    const char* name;
    int listed;
    std::int16_t page_flag;
    bool enabled;
};

// More is enabled from eight written rows on, and only while steel_more_page_flag is 0. At -1, the
// flag for the second page being shown, sixteen rows still give no More.
const MoreCase kMoreCases[] = {
    {"SevenCandidates", 7, 0, false},
    {"EightCandidates", 8, 0, true},
    {"SixteenCandidates", 16, 0, true},
    {"SecondPageShown", 16, -1, false},
};

class MoreOffered : public SteelFormTest, public ::testing::WithParamInterface<MoreCase> {};

TEST_P(MoreOffered, WhileASecondPageWaits)
{
    const MoreCase& c = GetParam();
    WriteList(c.listed);
    app.session.steel_more_page_flag = c.page_flag;
    // Only the Enabled state of Morebutton is checked; the button's caption is not.
    Run([&] { steel::EnableMore(app, Form22()); });
    EXPECT_EQ(Form22().Ctl("Morebutton").Enabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Steel, MoreOffered, ::testing::ValuesIn(kMoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing
