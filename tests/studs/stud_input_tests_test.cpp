// The stud check's input tests in their order: each refusal's message and
// the box it focuses; the range limits themselves pass; the tests that go
// on; the position tests of wind loads A, B and C.

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studs/stud_calculation.h"
#include "studs/stud_inputs_fixture.h"

namespace kelvorin::studs {
namespace {

using testing::EightFootStud;
using Kind = StudPanelStep::Kind;

// One refusal scenario: a test name, the change made to the fixture stud, the exact message
// expected, and the box expected to take focus.
struct RefusalCase {
    const char* name;
    std::function<void(StudInputs&)> change;
    const char* message;
    const char* focus;  // "" when the focus stays
};

// gtest prints a parameter through PrintTo. Printing only the name keeps the std::function out of
// failure output.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

// Sits in kelvorin::studs, outside the anonymous namespace, so argument-dependent lookup finds it
// for StudPanelStep. EXPECT_EQ failures then show the kind as an integer, along with the box and
// the text.
void PrintTo(const StudPanelStep& step, std::ostream* os)
{
    *os << "{" << static_cast<int>(step.kind) << ", \"" << step.box << "\", \"" << step.text << "\"}";
}

namespace {

class StudInputRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Each case must end as Refused and show its message exactly once. The panel must end on a focus
// step for the expected box, or on the message itself when no focus is expected.
TEST_P(StudInputRefusal, EndsTheRunWithItsMessageAndFocus)
{
    StudInputs in = EightFootStud();
    GetParam().change(in);
    state::StudState stud;
    const StudCheckRun run = CheckStud(in, stud);
    EXPECT_EQ(run.outcome.end, StudCheckEnd::Refused);
    EXPECT_EQ(run.outcome.message, GetParam().message);
    EXPECT_EQ(run.outcome.focus_box, GetParam().focus);
    const StudPanelStep message{Kind::Message, {}, GetParam().message};
    // Counting instead of finding also catches a message that is shown twice.
    EXPECT_EQ(std::count(run.panel.begin(), run.panel.end(), message), 1);
    // Stops the test before back() is read on an empty panel.
    ASSERT_FALSE(run.panel.empty());
    // An empty focus string marks the position tests, whose refusal leaves the focus where it was.
    if (*GetParam().focus != '\0')
        EXPECT_EQ(run.panel.back(), (StudPanelStep{Kind::Focus, GetParam().focus, {}}));
    else
        EXPECT_EQ(run.panel.back(), message);
}

const char* const kHeightMessage = "Please enter a stud height in decimal feet. Example: 10.75 = 10 ft - 9 in.";
const char* const kFbRangeMessage =
    "The base value entered for the Fb is out of range. Please enter an Fb between 200 and 3100";
const char* const kFcRangeMessage =
    "The base value entered for the Fc is out of range. Please enter an Fc between 250 and 2300";
const char* const kERangeMessage =
    "The base value entered for the E is out of range. Please enter an E between 0.5 and 2.0 (value divided by "
    "1,000,000)";
const char* const kBeyondEnd = "The Beginning distance of a load can't be further than the load's End distance.";
const char* const kStartAboveTop = "The Beginning distance of a load can't be larger than the Stud Height.";
const char* const kEndAboveTop = "The End distance of a load can't be further than the overall Stud Height.";

// The cases are listed in the order the check runs its tests. Each test is named by its case name.
INSTANTIATE_TEST_SUITE_P(
    InOrder, StudInputRefusal,
    ::testing::Values(
        RefusalCase{"HeightEmpty", [](StudInputs& in) { in.height = ""; }, kHeightMessage, "WindStudHt"},
        RefusalCase{"HeightReadsZero", [](StudInputs& in) { in.height = "abc"; }, kHeightMessage, "WindStudHt"},
        // The height comes first, before anything else is looked at.
        RefusalCase{"HeightBeforeLoads",
                    [](StudInputs& in) {
                        // Height "0" counts as no height. Axial load and wind A are emptied too,
                        // yet only the height message may appear, which shows the height is tested
                        // first.
                        in.height = "0";
                        in.axial_plf = "";
                        in.wind[0] = "";
                    },
                    kHeightMessage, "WindStudHt"},
        RefusalCase{"NoAxialLoad", [](StudInputs& in) { in.axial_plf = "0"; },
                    "Please enter a load for the Axial Point Load or Axial PLF.", "AxialPLFtextbox"},
        RefusalCase{"NoWindA", [](StudInputs& in) { in.wind[0] = ""; },
                    "Please enter a load for Wind Load A. Wind loads B and C are optional.", "WindA"},
        RefusalCase{"NoEndA", [](StudInputs& in) { in.end[0] = ""; },
                    "Please enter an end distance for Wind Load A.", "EndA"},
        // B above 0 with an empty start stops before its end is looked at.
        RefusalCase{"NoBegB",
                    [](StudInputs& in) {
                        // BegB is empty in the fixture and EndB is emptied too. The start message
                        // must win, so a band's start is tested before its end.
                        in.wind[1] = "10";
                        in.end[1] = "";
                    },
                    "Please enter a Beginning location for Wind Load B.", "BegB"},
        RefusalCase{"NoEndB",
                    [](StudInputs& in) {
                        // BegB is now given while EndB stays empty from the fixture, so only the
                        // end test can refuse.
                        in.wind[1] = "10";
                        in.beg[1] = "4";
                    },
                    "Please enter an End location for Wind Load B.", "EndB"},
        RefusalCase{"NoBegC", [](StudInputs& in) { in.wind[2] = "10"; },
                    "Please enter a Beginning location for Wind Load C.", "BegC"},
        RefusalCase{"NoEndC",
                    [](StudInputs& in) {
                        // The same order for load C: the start is given and the end is left empty.
                        in.wind[2] = "10";
                        in.beg[2] = "4";
                    },
                    "Please enter an End location for Wind Load C.", "EndC"},
        RefusalCase{"NoFb", [](StudInputs& in) { in.fb = ""; }, "Please enter an Fb Base Value.", "WindStudFb"},
        RefusalCase{"NoFc", [](StudInputs& in) { in.fc = ""; }, "Please enter an Fc Base Value.", "WindStudFc"},
        RefusalCase{"NoE", [](StudInputs& in) { in.e = ""; }, "Please enter an E Base Value.", "WindStudE"},
        RefusalCase{"NoSpeciesName", [](StudInputs& in) { in.species = ""; },
                    "For your documentation, please enter a custom Species and Grade name or select one from the "
                    "drop down list.",
                    "WindStudCombo"},
        RefusalCase{"FbBelow200", [](StudInputs& in) { in.fb = "199.9"; }, kFbRangeMessage, "WindStudFb"},
        RefusalCase{"FbAbove3100", [](StudInputs& in) { in.fb = "3100.1"; }, kFbRangeMessage, "WindStudFb"},
        RefusalCase{"FbHuge", [](StudInputs& in) { in.fb = "1e300"; }, kFbRangeMessage, "WindStudFb"},
        RefusalCase{"FcBelow250", [](StudInputs& in) { in.fc = "249"; }, kFcRangeMessage, "WindStudFc"},
        RefusalCase{"FcAbove2300", [](StudInputs& in) { in.fc = "2301"; }, kFcRangeMessage, "WindStudFc"},
        RefusalCase{"EBelowHalf", [](StudInputs& in) { in.e = "0.49"; }, kERangeMessage, "WindStudE"},
        RefusalCase{"EAboveTwo", [](StudInputs& in) { in.e = "2.01"; }, kERangeMessage, "WindStudE"},
        RefusalCase{"NoAxialDuration", [](StudInputs& in) { in.axial_duration = ""; },
                    "The default value for NO duration of load factor is 1.0. Other values are 1.15 for Snow, 1.25 "
                    "for No Snow, and 1.6 for wind.",
                    "AxialDurTextbox"},
        RefusalCase{"WindDurationZero", [](StudInputs& in) { in.wind_duration = "0"; },
                    "The default value for NO duration of load factor is 1.0. Wind load on studs qualifies for a "
                    "duration of load factor of 1.6.",
                    "DurWindTextbox"},
        // Position tests: start beyond end before start beyond the top, A
        // before B before C; the focus stays.
        RefusalCase{"StartBeyondEndBeforeAboveTop",
                    [](StudInputs& in) {
                        // A start of 9 lies both beyond the end of 8.5 and above the 8 ft height.
                        // Getting the beyond-end message shows that test comes first.
                        in.beg[0] = "9";
                        in.end[0] = "8.5";
                    },
                    kBeyondEnd, ""},
        RefusalCase{"StartAboveTop",
                    [](StudInputs& in) {
                        // Start and end are both 9, so the start is not beyond the end but is
                        // above the 8 ft top.
                        in.wind[1] = "5";
                        in.beg[1] = "9";
                        in.end[1] = "9";
                    },
                    kStartAboveTop, ""},
        RefusalCase{"LoadABeforeLoadC",
                    [](StudInputs& in) {
                        // Load A ends at 8.01, just above the 8 ft height, while load C starts
                        // beyond its end. Getting A's message shows A is tested before C.
                        in.end[0] = "8.01";
                        in.wind[2] = "5";
                        in.beg[2] = "6";
                        in.end[2] = "5";
                    },
                    kEndAboveTop, ""},
        RefusalCase{"UnloadedBandTestedToo",
                    [](StudInputs& in) {
                        // Load C has no load, yet its start of 3 beyond its end of 2 still
                        // refuses, so unloaded bands are position-tested too.
                        in.beg[2] = "3";
                        in.end[2] = "2";
                    },
                    kBeyondEnd, ""},
        RefusalCase{"StudGradeAtEightInches",
                    [](StudInputs& in) {
                        // Fb 700, Fc 850 and E 1.4 all lie inside their ranges, so only the
                        // stud-grade depth test can refuse this case.
                        in.species = "DF-L Stud";
                        in.species_position = 3;
                        in.fb = "700";
                        in.fc = "850";
                        in.e = "1.4";
                        in.depth_position = 2;
                    },
                    "Stud grade members with an 8 inch depth will default to Grade No. 3 values. We recommend that "
                    "you select a No.2 grade or select a shallower stud depth.",
                    ""}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The duration boxes get their defaults back after the message.
TEST(StudInputTests, EmptyDurationGetsItsDefaultBack)
{
    StudInputs in = EightFootStud();
    in.axial_duration = "";
    // BegA is given as "0" instead of empty. With that, the panel holds exactly three steps: the
    // message, the default written back and the focus.
    in.beg[0] = "0";
    state::StudState stud;
    const StudCheckRun run = CheckStud(in, stud);
    ASSERT_EQ(run.panel.size(), 3u);
    // The first step is the message; the default "1.0" is written back before the focus moves to
    // the box.
    EXPECT_EQ(run.panel[1], (StudPanelStep{Kind::SetText, "AxialDurTextbox", "1.0"}));
    EXPECT_EQ(run.panel[2], (StudPanelStep{Kind::Focus, "AxialDurTextbox", {}}));
}

// The limits of the ranges are accepted, and an end at the stud height and a
// start at its end pass.
TEST(StudInputTests, RangeLimitsPass)
{
    // The lower and upper limits of Fb, Fc and E. The refusal cases just outside them (199.9,
    // 3100.1, 249, 2301, 0.49, 2.01) show the limits themselves are the edge.
    for (const auto& [fb, fc, e] : {std::tuple{"200", "250", "0.5"}, std::tuple{"3100", "2300", "2.0"}}) {
        StudInputs in = EightFootStud();
        in.fb = fb;
        in.fc = fc;
        in.e = e;
        // Load B starts and ends at the 8 ft height, so a start equal to its end and an end equal
        // to the height must both pass.
        in.wind[1] = "5";
        in.beg[1] = "8";
        in.end[1] = "8";
        state::StudState stud;
        const StudCheckRun run = CheckStud(in, stud);
        // The outcome message is printed so that a refusal names its reason.
        EXPECT_TRUE(run.outcome.Completed()) << fb << " " << fc << " " << e << ": " << run.outcome.message;
    }
}

// An empty spacing becomes "12" with its message; loads are taken per foot
// of wall and the run goes on. Rewriting the box leaves both repetitive
// options unticked, so no Cr applies: Fb' = 1.5 x 900 x 1.6 = 2160.
TEST(StudInputTests, EmptySpacingBecomesTwelveAndGoesOn)
{
    StudInputs in = EightFootStud();
    in.spacing = "";
    in.beg[0] = "0";
    state::StudState stud;
    const StudCheckRun run = CheckStud(in, stud);
    ASSERT_TRUE(run.outcome.Completed());
    // Exactly two steps: the rewritten box, then the message. There is no focus step, because the
    // run goes on.
    EXPECT_EQ(run.panel,
              (std::vector<StudPanelStep>{
                  {Kind::SetText, "WindStudSpacing", "12"},
                  {Kind::Message, {},
                   "The minimum stud spacing is 12 inches o.c. for PSF of 1 sq ft, without repetitive use factor."}}));
    // The spacing factor is spacing / 12: 12 / 12 = 1.0 here, and 24 / 12 = 2.0 in the test below.
    EXPECT_EQ(stud.results.stud_spacing_factor, 1.0f);
    // The fixture ticks repetitive use, so a flag of 0 shows that rewriting the spacing unticked
    // it.
    EXPECT_EQ(stud.results.stud_repetitive_flag, 0);
    // With a factor of 1.0, the 300 plf is taken as 300 on the stud.
    EXPECT_NEAR(stud.results.stud_uniform_axial_load, 300.0, 1e-3);
    // The 0.01 tolerance allows for float rounding.
    EXPECT_NEAR(stud.results.stud_fb_prime, 2160.0, 0.01);
}

// A run that stops at an input test has rewritten only what came before:
// stopped at the wind load, the spacing factor and the flags are new, the
// loads of step 3 still the earlier run's.
TEST(StudInputTests, RefusedRunLeavesLaterResults)
{
    StudInputs in = EightFootStud();
    // An empty wind A refuses at the wind load test, after the spacing has been read.
    in.wind[0] = "";
    in.spacing = "24";
    state::StudState stud;
    // Stale values are seeded so the test can tell which results the run rewrote.
    stud.results.stud_p = 123.0f;
    stud.results.stud_spacing_factor = 9.0f;
    CheckStud(in, stud);
    // The factor from "24", 24 / 12 = 2.0, replaced the seeded 9.
    EXPECT_EQ(stud.results.stud_spacing_factor, 2.0f);
    // stud_p belongs to a later step, so it keeps the seeded 123.
    EXPECT_EQ(stud.results.stud_p, 123.0f);
}

}  // namespace
}  // namespace kelvorin::studs
