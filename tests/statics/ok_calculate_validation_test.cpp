// "OK Calculate" refuses criteria it cannot calculate: each check's message,
// icon and focus, the questions it asks, and what a refusal leaves behind.

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ok_calculate_fixture.h"
#include "statics/ok_calculate.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Every test starts from the criteria that pass every check, so a test only has to change what
// makes one check fail or one question appear. Its helpers are the steps the refusal rows below
// call through their setup functions.
class ValidationTest : public OkCalculateTest {
public:
    // A simple span of 10 ft with 100 plf, 60 plf of it live, that passes
    // every check.
    void SetUp() override
    {
        // The base fixture's SetUp runs first, because the entries below act on the app and the
        // forms it prepares.
        OkCalculateTest::SetUp();
        Enter("Span", "10");
        Enter("UNIF", "100");
        // Live 60 of 100 keeps the live checks quiet, and the dead part (40 %) stays below the 85
        // % at which the large-dead-load caution appears, so a passing run shows no message at
        // all.
        Enter("LUNIF", "60");
    }

    // The duration box warns on its own outside 0.9 to 2.
    void EnterDuration(const std::string& text)
    {
        // The answer is queued before the entry because the box raises its warning while the text
        // is being entered, not later in Calculate.
        platform.QueueAnswer(MsgAnswer::Ok);
        Enter("Dur", text);
    }

    // Point slot 4 holds the load past R2 in the overhang rows below: 500 lb, 200 of it live. The
    // argument "at" is its distance past R2, and an empty one is what row 8 refuses.
    void OverhangWithTipLoad(const std::string& at)
    {
        Choose("OHbutton");
        Enter("Span", "10");
        Point(4, "500", "200", at);
    }

    // Program code setting a box, as a criteria file does.
    void SetByCode(std::string_view name, std::int16_t index, const std::string& text)
    {
        Run([&] { Ctl(name, index).SetText(text); });
    }
};

// One refusal per row: setup breaks the passing criteria in one way, and the rest of the fields
// describe the message box, the focus and the mouse pointer that are expected afterwards.
struct RefusalCase {
    // A leading number that also becomes the test's name once only its letters and digits are
    // kept.
    const char* row;
    std::function<void(ValidationTest&)> setup;
    const char* message;
    MsgIcon icon;
    const char* focus;
    // Index of the focused control in its array of boxes, or -1 for a box that stands alone, as
    // Ctl is called with both.
    std::int16_t focus_index;
    // True where the refusal sets the criteria form's pointer back to Default, false where the
    // hourglass set by the test stays.
    bool pointer_back;
};

// A failing case names itself rather than dumping its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.row; }

// Rows are listed in the order of the checks, and each row fails only its own check.
std::vector<RefusalCase> RefusalCases()
{
    using T = ValidationTest;
    // Short names keep each row's icon on a short line.
    const MsgIcon none = MsgIcon::None;
    const MsgIcon excl = MsgIcon::Exclamation;
    return {
        {"2 span empty", [](T& t) { t.Enter("Span", ""); }, "Please enter a beam Span", none, "Span", -1, false},
        {"3 unbraced beyond span", [](T& t) { t.Enter("UBLtext", "10.5"); },
         "The unbraced length may not be longer than the span.\rEither increase the span or decrease the unbraced "
         "length.",
         none, "UBLtext", -1, false},
        {"4 duration empty", [](T& t) { t.EnterDuration(""); },
         "The Duration of Load default for a normal load is 1.0\rIt may not be zero or empty.  Please click the "
         "Duration of Load 'On Line Help' button, (the small gray square next to Duration of Load), or see Help.",
         excl, "Dur", -1, false},
        {"5 duration below 0.9", [](T& t) { t.EnterDuration("0.89"); },
         "Your Duration of Load entry may be incorrect.  To choose an acceptable factor, click the Duration of Load "
         "'On Line Help' button, (the small gray square next to Duration of Load), or see Help.",
         excl, "Dur", -1, false},
        {"5 duration above 2", [](T& t) { t.EnterDuration("2.01"); },
         "Your Duration of Load entry may be incorrect.  To choose an acceptable factor, click the Duration of Load "
         "'On Line Help' button, (the small gray square next to Duration of Load), or see Help.",
         excl, "Dur", -1, false},
        {"6 slope without pitch", [](T& t) { t.Check("Roofbutton", true); },
         "The Slope Adjustment checkbox is checked. Please either uncheck the slope adjustment checkbox or enter a "
         "PITCH in inches so Kelvorin can make the adjustment.",
         none, "Pitchtext", -1, false},
        {"7a point load without distance", [](T& t) { t.Point(1, "500", "", ""); },
         "Please enter a Distance from the starting reaction for the Point Load", none, "DIS", 1, false},
        {"7b distance beyond the span, no load", [](T& t) { t.Enter("DIS", 3, "10.01"); },
         "Please enter a point load Distance from the starting reaction that is within the span of the beam.", none,
         "DIS", 3, false},
        {"7c distance without load", [](T& t) { t.Enter("DIS", 5, "4"); },
         "Please enter a Load to accompany the distance already entered, or clear the distance value", none, "PT", 5,
         false},
        {"8 overhang point load without distance", [](T& t) { t.OverhangWithTipLoad(""); },
         "Please enter a Distance for the overhang point load", none, "DIS", 4, false},
        {"9a partial load without end", [](T& t) { t.Partial(0, "50", "", "0", ""); },
         "Please enter an END location for the Partial Uniform Load", none, "ENDP", 0, false},
        {"9b end not beyond start", [](T& t) { t.Partial(1, "50", "", "4", "4"); },
         "The END of a Partial Uniform load must be BEYOND the Beginning location.", none, "ENDP", 1, false},
        {"9c positions without load", [](T& t) { t.Partial(2, "", "", "2", "4"); },
         "Please enter a Partial Uniform Load or clear the beginning (and/or) ending distances", none, "PAR", 2,
         false},
        {"10 end beyond the span", [](T& t) { t.Partial(0, "50", "", "0", "10.5"); },
         "Please enter an End location (for the Partial Uniform Load) that is less than the Span", none, "ENDP", 0,
         false},
        {"11 total partial load without start", [](T& t) { t.Partial(3, "50", "", "", "4"); },
         "Please enter a ZERO for Partial Uniform loads beginning exactly on the starting Reaction", none, "BEGP", 3,
         false},
        {"12 no load at all",
         [](T& t) {
             // Total and live both cleared, and no point or partial load is set, so no load is
             // entered anywhere.
             t.Enter("UNIF", "");
             t.Enter("LUNIF", "");
         },
         "At least one load must be specified for Kelvorin to calculate a beam size.", none, "UNIF", -1, false},
        {"13 overhang without overhang load",
         [](T& t) {
             // The 100 plf lies on the backspan only: nothing sits past R2, so the focus goes to
             // point slot 4, the overhang's point load.
             t.Choose("OHbutton");
             t.Enter("Span", "10");
             t.Enter("UNIF", "100");
         },
         "At least one OVERHANGING load must be specified for Kelvorin to calculate an overhanging beam.", none, "PT",
         4, false},
        {"15 overhang unbraced beyond the overhang",
         [](T& t) {
             // The tip load at 2 ft past R2 makes the overhang 2 ft long, so an unbraced length of
             // 2.5 is too long.
             t.OverhangWithTipLoad("2");
             t.Enter("CantUBLtext", "2.5");
         },
         "The overhang's UNBRACED LENGTH may not be longer than the overhang.\rEither increase the overhang or "
         "decrease the unbraced length of the overhang.",
         none, "CantUBLtext", -1, false},
        {"16 no total deflection limit", [](T& t) { t.Enter("MaxDefl", ""); },
         "Please enter a Maximum Allowable TOTAL Load (DL + LL) Deflection value.\r\rSee help or click the "
         "deflection 'On Line Help' button, (the small gray square next to 'Max Allowable Deflection'), if you need "
         "acceptable values.",
         none, "MaxDefl", -1, true},
        {"17 no live deflection limit with live load", [](T& t) { t.Enter("LMaxDefl", "0"); },
         "Please enter a Maximum Allowable LIVE Load Deflection value.\r\rSee help or click the 'On Line Help' "
         "button, (the small gray square next to 'Max Allowable Deflection'), if you need acceptable values.",
         none, "LMaxDefl", -1, true},
        {"18 live loads only",
         [](T& t) {
             // An empty total reads as 0, so 50 plf of live load is larger than the overall total.
             t.Enter("UNIF", "");
             t.Enter("LUNIF", "50");
         },
         "Attention:\r\rThe overall live load is Larger than the overall total load.  Please re-check the load "
         "entries.",
         excl, "UNIF", -1, false},
        {"19 point live load above its total", [](T& t) { t.Point(2, "100", "200", "5"); },
         "Attention:\r\rA point Live load is Larger than the point Total load.  Please re-check your point load "
         "entries.",
         excl, "PT", 2, false},
        {"20 partial live load above its total", [](T& t) { t.Partial(4, "50", "80", "0", "5"); },
         "Attention:\r\rA live partial uniform load is larger than a partial uniform total load.  Please re-check "
         "your load entries.",
         excl, "PAR", 4, false},
        {"21 uniform live load above its total",
         [](T& t) {
             // The overall totals still pass (100 x 10 + 1000 = 2000 against 120 x 10 = 1200
             // live), so this row reaches the uniform check and not row 18's.
             t.Enter("LUNIF", "120");
             t.Point(0, "1000", "", "5");
         },
         "Attention:\r\rThe Live uniform load is larger than the Total uniform load.  Please re-check your load "
         "entries.",
         excl, "UNIF", -1, true},
    };
}

// Combines the fixture with the table, so each row gets a fresh passing criteria form.
class RefusalTest : public ValidationTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusesWithItsMessageIconAndFocusAndComputesNothing)
{
    const RefusalCase& c = GetParam();
    // The row breaks the criteria before the baselines below are taken, because steps like
    // EnterDuration show a message of their own.
    c.setup(*this);
    // The pointer is set to the hourglass first, so that the pointer_back rows can show it being
    // set back.
    Criteria().SetMousePointer(forms::MousePointer::Hourglass);
    // A value that only a new analysis would replace.
    app.analysis.r1_total = 7;  // from an earlier run
    const int beeps = platform.beeps();
    const std::size_t shown = platform.messages().size();

    // Answers the refusal's message box.
    platform.QueueAnswer(MsgAnswer::Ok);
    Calculate();

    // An ASSERT, so back() is never read when no message was shown.
    ASSERT_EQ(platform.messages().size(), shown + 1);
    const platform::MessageRequest& refusal = platform.messages().back();
    EXPECT_EQ(refusal.prompt, c.message);
    EXPECT_EQ(refusal.icon, c.icon);
    EXPECT_EQ(refusal.buttons, MsgButtons::Ok);
    EXPECT_EQ(refusal.title, "Kelvorin");
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_EQ(app.forms().ActiveControl(), &Ctl(c.focus, c.focus_index));
    EXPECT_EQ(Criteria().Pointer(),
              c.pointer_back ? forms::MousePointer::Default : forms::MousePointer::Hourglass);
    // Nothing was analysed and the criteria form stays.
    EXPECT_EQ(app.analysis.r1_total, 7);
    EXPECT_FALSE(Loaded("Form4"));
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Handed());
    // The run sets this flag when it reaches the load rewrite, even without repetitive use, so 0
    // shows that the refusal stopped it before that step.
    EXPECT_EQ(app.session.spacing_multiplied_flag, 0);
}

// Test names may hold only letters, digits and underscores: "7a point load without distance"
// becomes "7apointloadwithoutdistance", and the rows' names stay distinct after the stripping.
INSTANTIATE_TEST_SUITE_P(Rows, RefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             std::string name;
                             for (const char* p = info.param.row; *p != 0; ++p) {
                                 // The cast keeps std::isalnum away from negative char values, for
                                 // which it is undefined.
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

// Slot 0 fails check 7c and slot 1 fails check 7a. The 7c message with the focus on PT 0 shows
// that slot 0 meets every point check before slot 1 meets any.
TEST_F(ValidationTest, EachSlotIsTestedWholeBeforeTheNext)
{
    Enter("DIS", 0, "4");         // slot 0: a distance without load (7c)
    Point(1, "500", "200", "");  // slot 1: a load without distance (7a)
    platform.QueueAnswer(MsgAnswer::Ok);
    Calculate();
    EXPECT_EQ(LastMessage().prompt,
              "Please enter a Load to accompany the distance already entered, or clear the distance value");
    EXPECT_EQ(app.forms().ActiveControl(), &Ctl("PT", 0));
}

// Each entry sits exactly on its limit: an unbraced length equal to the 10 ft span, a point load
// at 10 ft, and a duration of 0.9.
TEST_F(ValidationTest, LimitsThatStillPass)
{
    Enter("UBLtext", "10");  // as long as the span
    Point(0, "500", "200", "10");
    Enter("Dur", "0.9");
    // A live-only partial load needs no typed start; only the live check
    // finds it later.
    Partial(0, "", "30", "", "10");
    // Live 30 with no total is the one message this test expects, and it comes from the live check
    // and not from the missing start.
    Expect("A live partial uniform load is larger", MsgIcon::Exclamation);
    Calculate();
    Partial(0, "", "", "", "");

    Calculate();
    EXPECT_TRUE(Handed());
    // The only message is the live partial caution, so none of the limits above raised one.
    EXPECT_EQ(platform.messages().size(), 1u);
}

TEST_F(ValidationTest, OverhangPartialLoadsMayEndBeyondTheBackspan)
{
    // Slot 4 runs from 0 to 4 ft past R2; its end is measured from R2 and is not compared with the
    // 10 ft backspan.
    OverhangWithTipLoad("2");
    Partial(4, "50", "20", "0", "4");  // past R2: its own positions
    Calculate();
    EXPECT_TRUE(Handed());
    // The overhang length is the farthest position past R2: the partial load's end at 4, beyond
    // the tip load at 2.
    EXPECT_FLOAT_EQ(app.geometry.overhang_length, 4);
}

TEST_F(ValidationTest, OverhangLengthIsTheLargestPositionPastR2AndAnyReadsZero)
{
    Choose("OHbutton");
    Enter("Span", "25");
    Enter("UNIF", "100");
    Enter("LUNIF", "60");
    Point(4, "500", "200", "8");
    Partial(4, "50", "20", "0", "12");
    // "Any" reads 0: no longer than the span, nor than the overhang.
    Enter("UBLtext", "Any");
    Enter("CantUBLtext", "Any");
    // The partial load's end at 12 beats the point load at 8, and 12 is no more than half of 25
    // (12.5), so the long-overhang question is not asked.
    Calculate();
    EXPECT_TRUE(Handed());
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_FLOAT_EQ(app.geometry.overhang_length, 12);
}

TEST_F(ValidationTest, LongOverhangAsksWhetherToGoOn)
{
    const platform::ExpectedMessage question{MsgAnswer::No,
                                             "The overhang length is greater than half of the backspan length.\r"
                                             "Do you wish to proceed with this calculation?\r\r"
                                             "Please note that Kelvorin has difficulty displaying such a long "
                                             "overhang in the loading diagram.",
                                             "Kelvorin", MsgIcon::Question, MsgButtons::YesNo};
    // With a 10 ft backspan the question begins above 5 ft.
    OverhangWithTipLoad("5");  // exactly half of the backspan: no question
    Calculate();
    EXPECT_TRUE(Handed());
    EXPECT_TRUE(platform.messages().empty());

    // The hand-off hid the criteria form, so it is shown again before the next entries.
    Run([&] { Criteria().Show(); });
    // A distance without load past R2 still counts for the overhang length.
    Enter("DIS", 5, "5.01");
    const int beeps = platform.beeps();
    platform.ExpectMessage(question);
    // The answer No stops the run: the criteria form stays and the flag that keeps it from being
    // reset is cleared.
    Calculate();
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_FLOAT_EQ(app.geometry.overhang_length, 5.01f);
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(app.session.suppress_criteria_reset, 0);

    platform::ExpectedMessage yes = question;
    yes.answer = MsgAnswer::Yes;
    // The same question answered Yes lets the run go on to the hand-off.
    platform.ExpectMessage(yes);
    Calculate();
    EXPECT_TRUE(Handed());
}

TEST_F(ValidationTest, TributaryLoadIsOfferedWhenTheUniformLoadIsEmpty)
{
    const std::string question =
        "Did you intend to calculate the Uniform Load PLF using the tributary load and PSF?\r\r"
        "Select YES and Kelvorin will calc the uniform load before proceeding.";
    Enter("UNIF", "");
    Enter("LUNIF", "");
    // Text1 and Text2 times the tributary width give 30 x 16 = 480 live and 50 x 16 = 800 total,
    // as checked below.
    Enter("Text1", "30");
    Enter("Text2", "50");
    Enter("Tribute", "16");

    // No: the checks go on with the empty uniform load. "Load and Print..."
    // runs the calculation as the button does, while the pending calculator
    // keeps the button disabled.
    platform.ExpectMessage({MsgAnswer::No, question, "Kelvorin", MsgIcon::Question, MsgButtons::YesNo});
    // With No the uniform load stays empty, so check 12 refuses.
    Expect("At least one load must be specified");
    Run([&] { statics::RunOkCalculate(app); });
    EXPECT_EQ(Ctl("UNIF").Text(), "");

    // Yes: "Multiply and Insert" fills the boxes, and the beam goes through.
    const int beeps = platform.beeps();
    platform.ExpectMessage({MsgAnswer::Yes, question, "Kelvorin", MsgIcon::Question, MsgButtons::YesNo});
    Run([&] { statics::RunOkCalculate(app); });
    // Neither the question nor the passing run beeps.
    EXPECT_EQ(platform.beeps(), beeps);
    EXPECT_EQ(Ctl("UNIF").Text(), "800");
    EXPECT_EQ(Ctl("LUNIF").Text(), "480");
    EXPECT_TRUE(Handed());
    // The inserted 800 plf over 10 ft: R1 = 4000.
    EXPECT_FLOAT_EQ(app.analysis.r1_total, 800 * 10 / 2);
}

constexpr const char* kNoLiveLoadCaution =
    "Attention:  No live loads have been entered, therefore the Total Loads entered will be treated as only Dead "
    "Load.\rYou should check the Dead Load only with a Duration of Load set to 0.9 to see if it is the critical "
    "load combination.";
constexpr const char* kLargeDeadLoadCaution =
    "Attention:  Your Dead Load is large relative to the total load.\rYou should check the Dead Load only with a "
    "Duration of Load set to 0.9 to see if it is the critical load combination.";
constexpr const char* kSlopeCaution =
    "Slope Adjustment is checked and no live loads are entered. All total loads are assumed to be entirely Dead "
    "Loads and will be increased for the slope of the roof.";

// The cautions are expected in the order listed; an empty list means the run shows none.
struct CautionCase {
    const char* what;
    const char* live;
    const char* duration;
    std::vector<std::string> cautions;
};

TEST_F(ValidationTest, DeadLoadCautionsLetTheCalculationGoOn)
{
    // Live 15 of a 100 total leaves 85 % dead, which is cautioned, while 15.1 leaves 84.9 %, which
    // is not. The duration is compared as text: "0.90" stops the no-live caution and "0.9" does
    // not.
    const CautionCase cases[] = {
        {"no live load", "", "1.00", {kNoLiveLoadCaution}},
        {"dead load 85 %", "15", "1.00", {kLargeDeadLoadCaution}},
        {"dead load 84.9 %", "15.1", "1.00", {}},
        {"duration 0.90 as text", "", "0.90", {}},
        {"duration 0.9 is not that text", "", "0.9", {kNoLiveLoadCaution}},
    };
    for (const CautionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins after the previous case's hand-off, so the criteria form has to be
        // shown again.
        Run([&] { Criteria().Show(); });
        Enter("LUNIF", c.live);
        Enter("Dur", c.duration);
        const std::size_t shown = platform.messages().size();
        const int beeps = platform.beeps();
        for (const std::string& caution : c.cautions) {
            platform.ExpectMessage({MsgAnswer::Ok, caution, "Kelvorin", MsgIcon::None, MsgButtons::Ok});
        }
        Calculate();
        EXPECT_EQ(platform.messages().size(), shown + c.cautions.size());
        // Cautions do not beep, unlike refusals.
        EXPECT_EQ(platform.beeps(), beeps);
        EXPECT_TRUE(Handed());
    }
}

TEST_F(ValidationTest, SlopeCautionFollowsTheDeflectionChecks)
{
    Enter("LUNIF", "");
    Check("Roofbutton", true);
    Enter("Pitchtext", "6");
    Enter("MaxDefl", "");
    Expect(kNoLiveLoadCaution);
    Expect("Please enter a Maximum Allowable TOTAL Load");
    // The no-live caution comes before the deflection refusal, and the refusal stops the run
    // before the slope caution.
    Calculate();

    Enter("MaxDefl", "240");
    const int beeps = platform.beeps();
    Expect(kNoLiveLoadCaution);
    Expect(kSlopeCaution);
    Calculate();
    // One beep across two cautions, while the no-live caution alone beeps nothing in the test
    // above, so the beep comes with the slope caution.
    EXPECT_EQ(platform.beeps(), beeps + 1);
    EXPECT_TRUE(Handed());
}

TEST_F(ValidationTest, RefusalsAfterTheOverhangCheckFindTheSumsOfTheBoxesAsTyped)
{
    app.analysis.design_moment = 5;
    app.analysis.max_moment = 5;
    app.analysis.overhang_moment = 5;
    app.analysis.overhang_design_moment = 5;
    Point(2, "1000", "400", "5");
    Partial(0, "50", "20", "2", "6");
    Check("Rep", true);
    Choose("Ctr16");
    Enter("MaxDefl", "");
    Expect("Please enter a Maximum Allowable TOTAL Load");
    Calculate();

    // The run cleared these moments before it refused at the deflection check.
    EXPECT_EQ(app.analysis.design_moment, 0);
    EXPECT_EQ(app.analysis.max_moment, 0);
    EXPECT_EQ(app.analysis.overhang_moment, 0);
    EXPECT_EQ(app.analysis.overhang_design_moment, 0);
    // 100 x 10 + 1000 + 50 x 4, live 60 x 10 + 400 + 20 x 4: not yet x 1.3333.
    EXPECT_FLOAT_EQ(app.loads.total_load, 2200);
    EXPECT_FLOAT_EQ(app.loads.live_load_total, 1080);
    // The partial load of 50 plf over 2 to 6 ft: 50 x 4 = 200.
    EXPECT_FLOAT_EQ(app.loads.partial_load_total, 200);
    EXPECT_FLOAT_EQ(app.loads.point_live_load_total, 400);
    EXPECT_EQ(Ctl("UNIF").Text(), "100");
    // The refusal came before the spacing step, so the box keeps its typed 100 and the flag stays
    // 0.
    EXPECT_EQ(app.session.spacing_multiplied_flag, 0);
}

}  // namespace
}  // namespace kelvorin::testing

namespace kelvorin::testing {
namespace {

constexpr const char* kTotalLimitMessage =
    "Please enter a Maximum Allowable TOTAL Load (DL + LL) Deflection value.\r\rSee help or click the deflection "
    "'On Line Help' button, (the small gray square next to 'Max Allowable Deflection'), if you need acceptable "
    "values.";
constexpr const char* kLiveLimitMessage =
    "Please enter a Maximum Allowable LIVE Load Deflection value.\r\rSee help or click the 'On Line Help' button, "
    "(the small gray square next to 'Max Allowable Deflection'), if you need acceptable values.";
constexpr const char* kDurationMessage = "Please enter a valid numeric value for the Duration of Load.";

// The deflection limits and the duration take any text as typed, but
// "OK Calculate" takes only a number in full: "36-" is not L / 36, "1.6x"
// is not a duration of 1.6.
TEST_F(ValidationTest, LimitsAndDurationMustBeNumbersInFull)
{
    // good is a passing text that is entered back after each case, so the next case fails only on
    // the text under test.
    struct Box {
        const char* name;
        const char* good;
        const char* message;
    };
    struct Text {
        const char* text;
        bool duration_warns;  // its leading number lies outside 0.9 to 2
    };
    // The duration takes its own message, and the two deflection limits take theirs.
    const Box boxes[] = {{"MaxDefl", "240", kTotalLimitMessage},
                         {"LMaxDefl", "360", kLiveLimitMessage},
                         {"Dur", "1.00", kDurationMessage}};
    const Text texts[] = {{"36-", true}, {"2'50", false}, {"2 50", true}, {"1.6x", false}, {"L/36", true}};
    for (const Box& box : boxes) {
        for (const Text& t : texts) {
            SCOPED_TRACE(std::string(box.name) + " \"" + t.text + "\"");
            Run([&] { Criteria().Show(); });
            // Only the duration box warns during entry, and only for the texts marked, so an
            // answer is queued just for them.
            if (box.name == std::string("Dur") && t.duration_warns) platform.QueueAnswer(MsgAnswer::Ok);
            Enter(box.name, t.text);
            // An ASSERT, because a box that changed the text would make the refusal below test
            // something else.
            ASSERT_EQ(Ctl(box.name).Text(), t.text);  // the box keeps what was typed
            app.analysis.r1_total = 7;                // from an earlier run
            const std::size_t shown = platform.messages().size();
            // Answers the refusal that Calculate is expected to show.
            platform.QueueAnswer(MsgAnswer::Ok);
            Calculate();
            ASSERT_EQ(platform.messages().size(), shown + 1);
            EXPECT_EQ(platform.messages().back().prompt, box.message);
            EXPECT_EQ(platform.messages().back().icon, MsgIcon::None);
            EXPECT_EQ(app.forms().ActiveControl(), &Ctl(box.name));
            EXPECT_EQ(app.analysis.r1_total, 7);
            EXPECT_FALSE(Loaded("Form4"));
            EXPECT_TRUE(Showing("Form1"));
            EXPECT_FALSE(Handed());
            // Restores the passing text before the next case.
            Enter(box.name, box.good);
        }
    }
}

// A live limit that is no number is refused even without a live load.
TEST_F(ValidationTest, ALiveLimitThatIsNoNumberIsRefusedWithoutLiveLoad)
{
    Enter("UNIF", "100");
    Enter("LUNIF", "");
    // No live load is entered, so the live limit is not needed, yet a text that is not a number is
    // still refused.
    Enter("LMaxDefl", "36-");
    Expect(kNoLiveLoadCaution);
    Expect(kLiveLimitMessage);
    // The no-live caution is shown first, then the refusal of the live limit.
    Calculate();
    EXPECT_EQ(app.forms().ActiveControl(), &Ctl("LMaxDefl"));
    EXPECT_FALSE(Handed());
}

TEST_F(ValidationTest, WholeNumbersInTheLimitAndDurationBoxesPass)
{
    struct Entry {
        const char* total;
        const char* live;
        const char* duration;
    };
    // The limits are whole numbers in either order, and both durations lie within 0.9 to 2, so
    // entry raises no warning.
    for (const Entry& e : {Entry{"360", "240", "1.15"}, Entry{"240", "360", "1.00"}}) {
        SCOPED_TRACE(std::string(e.total) + " " + e.live + " " + e.duration);
        Run([&] { Criteria().Show(); });
        Enter("MaxDefl", e.total);
        Enter("LMaxDefl", e.live);
        Enter("Dur", e.duration);
        const std::size_t shown = platform.messages().size();
        Calculate();
        // No caution or refusal was shown, since 60 plf live keeps the dead-load cautions away.
        EXPECT_EQ(platform.messages().size(), shown);
        EXPECT_TRUE(Handed());
    }
}

}  // namespace
}  // namespace kelvorin::testing
