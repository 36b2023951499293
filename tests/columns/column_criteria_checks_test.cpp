// The checks of " OK Calculate" on the column criteria form: each refusal
// with its message and the box it points to, in their order (the first
// failure is the only one reported), the bounds of Fc, E and the stud grade
// height, D1 "0" ticking "D1 Fully Braced", and Ke 0 refused as an empty
// Ke box is. A refused column stores nothing and stays on the form.

#include "column_entry_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

// Each prompt is compared with the shown message text exactly, including the double spaces after
// the periods.
const std::string kReaction = "Please enter a reaction weight on the column.";
const std::string kHeight = "Please enter an actual column height in feet (and decimal fraction, if any).";
const std::string kKe =
    "Please enter a valid numeric Buckling Mode Value.  The default is 1.0.  For other appropriate values please "
    "click the on line help button (small raised gray square), next to Ke Buckling Mode.";
const std::string kD1 =
    "Please enter a valid numeric value for the unbraced length of the column in plane D1.  If D1 is braced "
    "throughout its length, please enter a zero.";
const std::string kHeightBelowD1 =
    "The actual column height is less than the column unbraced height in plane D1. Sorry, but this is not "
    "possible. Please revise either the actual column height or the unbraced height.";
const std::string kD2 =
    "Please enter a valid numeric value for the unbraced length of D2.  If D2 is braced throughout its length enter "
    "a zero.";
const std::string kOnePlane = "Please enter at least one unbraced length of the column in plane D1 or D2.";
const std::string kCd = "Please enter a valid numeric value for the duration of load.  The default is 1.0";
const std::string kHeightBelowD2 =
    "The actual column height is less than the column unbraced height in plane D2. Sorry, but this is not "
    "possible. Please revise either the actual column height or the unbraced height.";
const std::string kFc = "Please enter a base value for the column Fc parallel to grain value.";
const std::string kFcRange = "Please enter a base value between 220 and 2500 for the column Fc parallel to grain value.";
const std::string kE = "Please enter a base value for the column E value.";
const std::string kERange =
    "Please enter a base value between 0.5 and 2.5 for the column E value. Kelvorin automatically multiplies the "
    "number entered by 1,000,000.";
const std::string kSpecies = "Please enter a species and grade for your documentation.";
const std::string kStudHeight =
    "Attention:  Stud Grade is only applicable to members less than 10 feet in height. Please revise your grade "
    "selection or column height.";
const std::string kSheathed = "Unbraced Height of L1 should be zero as it is fully braced with sheathing.";

// One text to write into a named control, in the order the edits are listed.
struct Edit {
    const char* box;
    const char* text;
};

// One refusal case: steel picks the steel fill instead of the wood fill, message is the single
// expected prompt, and focus is the control that must hold focus afterwards.
struct RefusalCase {
    const char* name;
    bool steel;
    std::vector<Edit> edits;
    const std::string* message;
    const char* focus;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ColumnChecksTest : public ColumnEntryTest {
protected:
    // Values no check would store, to see that nothing was stored.
    static state::ColumnInputs Untouched()
    {
        // The -7 values, the 7 flag and the "untouched" text are values no check would store; any
        // store overwrites at least one of the four fields compared below.
        state::ColumnInputs in;
        in.column_p = in.column_height = in.column_d1 = in.column_d2 = -7;
        in.column_fc = in.column_e = in.column_cd = in.column_ke = -7;
        in.column_species_text = "untouched";
        in.column_stud_grade_flag = 7;
        return in;
    }
    // The sizes form's way back to the criteria.
    void BackToCriteria()
    {
        Run([&] {
            Form("Form20").Hide();
            Form("Form18").Show();
        });
    }
    // ForgetShown runs after the edits, so later checks see only the forms shown by the OK press.
    void Apply(const std::vector<Edit>& edits)
    {
        for (const Edit& e : edits) SetByCode(e.box, e.text);
        platform.ForgetShown();
    }
    // Compares four of the Untouched fields and requires Form18 still showing, with neither Form20
    // nor Form10 shown.
    void ExpectNothingStoredOrShown()
    {
        const state::ColumnInputs& in = app.column.inputs;
        const state::ColumnInputs untouched = Untouched();
        EXPECT_EQ(in.column_p, untouched.column_p);
        EXPECT_EQ(in.column_height, untouched.column_height);
        EXPECT_EQ(in.column_stud_grade_flag, untouched.column_stud_grade_flag);
        EXPECT_EQ(in.column_species_text, untouched.column_species_text);
        EXPECT_TRUE(Showing("Form18"));
        EXPECT_FALSE(Showing("Form20"));
        EXPECT_FALSE(Showing("Form10"));
    }
    // A Stud grade of the dimension lumber list (positions 3, 7, ... 47).
    void ChooseDimensionLumberGrade(std::int16_t position)
    {
        // Pads the species list with "Grade n" items up to 48 entries so any index up to 47
        // exists. It then sets Fc 850 and E 1.4, so only the stud height rule can stop the press.
        Run([&] {
            Ctl("FramingButton").SetValue(true);
            forms::Control& species = Ctl("ColSpeciesCombo");
            while (species.ListCount() < 48) species.AddItem("Grade " + std::to_string(species.ListCount()));
            species.SetListIndex(position);
            Ctl("cFcText").SetText("850");
            Ctl("cEtext").SetText("1.4");
        });
        platform.ForgetShown();
    }
};

// The cases follow the order of the checks: reaction, height, Ke, D1, height against D1, D2, at
// least one plane, Cd, height against D2, Fc and its range, E and its range, then species. Fc
// "1,000" is read as 1 and so falls below 220. E "0" counts as empty rather than out of range, and
// "1e4" is 10000, above 2.5. Fc 2500 is refused while 220 passes, so the upper bound is exclusive.
const RefusalCase kRefusals[] = {
    {"ReactionEmpty", false, {{"cReacText", ""}}, &kReaction, "cReacText"},
    {"HeightEmpty", false, {{"cHTtext", ""}}, &kHeight, "cHTtext"},
    {"KeEmpty", false, {{"cModeText", ""}}, &kKe, "cModeText"},
    {"KeZero", false, {{"cModeText", "0"}}, &kKe, "cModeText"},
    {"KeZeroPoint", false, {{"cModeText", "0."}}, &kKe, "cModeText"},
    {"KePoint", false, {{"cModeText", "."}}, &kKe, "cModeText"},
    {"D1Empty", false, {{"cD1text", ""}}, &kD1, "cD1text"},
    {"HeightBelowD1", false, {{"cD1text", "10.5"}}, &kHeightBelowD1, "cD1text"},
    {"D2Empty", false, {{"cD2text", ""}}, &kD2, "cD2text"},
    {"NoPlaneUnbraced", false, {{"cD1text", "0.0"}, {"cD2text", "0"}}, &kOnePlane, "cD1text"},
    {"CdEmpty", false, {{"cDurText", ""}}, &kCd, "cDurText"},
    {"CdPoint", false, {{"cDurText", "."}}, &kCd, "cDurText"},
    {"HeightBelowD2", false, {{"cD2text", "11"}}, &kHeightBelowD2, "cD2text"},
    {"FcEmpty", false, {{"cFcText", ""}}, &kFc, "cFcText"},
    {"Fc219", false, {{"cFcText", "219"}}, &kFcRange, "cFcText"},
    {"Fc2500", false, {{"cFcText", "2500"}}, &kFcRange, "cFcText"},
    {"Fc1000Grouped", false, {{"cFcText", "1,000"}}, &kFcRange, "cFcText"},  // worth 1
    {"EEmpty", false, {{"cEtext", ""}}, &kE, "cEtext"},
    {"EZero", false, {{"cEtext", "0"}}, &kE, "cEtext"},
    {"E04", false, {{"cEtext", "0.4"}}, &kERange, "cEtext"},
    {"E25", false, {{"cEtext", "2.5"}}, &kERange, "cEtext"},
    {"E1e4", false, {{"cEtext", "1e4"}}, &kERange, "cEtext"},
    {"SpeciesEmpty", false, {{"ColSpeciesCombo", ""}}, &kSpecies, "ColSpeciesCombo"},
    // The first failure wins.
    {"AllEmpty", false,
     {{"cReacText", ""}, {"cHTtext", ""}, {"cD1text", ""}, {"cD2text", ""}, {"cFcText", ""}, {"cEtext", ""}},
     &kReaction, "cReacText"},
    {"KeBeforeD1", false, {{"cModeText", ""}, {"cD1text", ""}}, &kKe, "cModeText"},
    {"HeightBelowD1BeforeD2", false, {{"cD1text", "11"}, {"cD2text", ""}}, &kHeightBelowD1, "cD1text"},
    {"CdBeforeFc", false, {{"cDurText", ""}, {"cFcText", ""}}, &kCd, "cDurText"},
    // Steel reaches the first five only.
    {"SteelD1Empty", true, {{"cD1text", ""}}, &kD1, "cD1text"},
    {"SteelHeightBelowD1", true, {{"cD1text", "13"}}, &kHeightBelowD1, "cD1text"},
    {"SteelKeZero", true, {{"cModeText", "0"}}, &kKe, "cModeText"},
};

class ColumnRefusalTest : public ColumnChecksTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ColumnRefusalTest, RefusesWithItsMessageAndFocus)
{
    const RefusalCase& c = GetParam();
    if (c.steel) {
        FillSteelColumn();
    } else {
        FillWoodColumn();
    }
    Apply(c.edits);
    // Set after the fill and the edits, so the only way a field can change is a store made by the
    // OK press below.
    app.column.inputs = Untouched();
    ExpectMessage(*c.message);
    PressOk();
    // Exactly one message and one beep: after the first failure no later check runs.
    EXPECT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_TRUE(Focused(c.focus));
    ExpectNothingStoredOrShown();
}

INSTANTIATE_TEST_SUITE_P(Checks, ColumnRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// The inclusive lower bounds 220 and 0.5, the highest passing values 2499 and 2.4, and E ".5" with
// no leading zero all move on to Form20 with no message.
TEST_F(ColumnChecksTest, BoundsOfFcAndEPass)
{
    const std::vector<Edit> passing[] = {
        {{"cFcText", "220"}, {"cEtext", "0.5"}},
        {{"cFcText", "2499"}, {"cEtext", "2.4"}},
        {{"cFcText", "1200"}, {"cEtext", ".5"}},
    };
    for (const auto& edits : passing) {
        FillWoodColumn();
        BackToCriteria();
        Apply(edits);
        PressOk();
        EXPECT_TRUE(Showing("Form20")) << edits[0].text << " " << edits[1].text;
        EXPECT_TRUE(platform.messages().empty());
    }
}

// The stud height rule only warns: it gives an exclamation message with no beep and focus on the
// OK button, yet still stores nothing and stays on Form18.
TEST_F(ColumnChecksTest, AStudGradeTallerThanTenFeetIsOnlyWarned)
{
    FillWoodColumn();
    ChooseDimensionLumberGrade(47);
    Apply({{"cHTtext", "10.5"}});
    app.column.inputs = Untouched();
    ExpectMessage(kStudHeight, MsgIcon::Exclamation);
    PressOk();
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_TRUE(Focused("CmdOK"));
    ExpectNothingStoredOrShown();
}

// Stud grades sit at positions 3, 7, ... 47, so 43 counts and 2, 4 and 46 do not. At position 3,
// "10" passes with flag -1 but "10.01" is warned, so the rule applies only above 10 ft. The timber
// group at position 3 passes with flag 0.
TEST_F(ColumnChecksTest, TheStudGradeHeightAppliesToStudGradesOfDimensionLumberAboveTenFeet)
{
    struct Case {
        bool framing;
        std::int16_t position;
        const char* height;
        bool warned;
        std::int16_t flag;
    } const cases[] = {
        {true, 3, "10", false, -1},  {true, 3, "10.01", true, 0}, {true, 43, "11", true, 0},
        {true, 4, "11", false, 0},   {true, 2, "11", false, 0},   {true, 46, "11", false, 0},
        {false, 3, "11", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " at " + c.height);
        FillWoodColumn();
        BackToCriteria();
        ChooseDimensionLumberGrade(c.position);
        // The timber option is set by code, so the rule then sees a group other than dimension
        // lumber.
        if (!c.framing) SetValueByCode("TimberButton", -1);
        Run([&] { Ctl("ColSpeciesCombo").SetListIndex(c.position); });
        Apply({{"cFcText", "850"}, {"cEtext", "1.4"}, {"cHTtext", c.height}});
        app.column.inputs = Untouched();
        if (c.warned) ExpectMessage(kStudHeight, MsgIcon::Exclamation);
        PressOk();
        EXPECT_EQ(Showing("Form20"), !c.warned);
        if (!c.warned) {
            EXPECT_EQ(app.column.inputs.column_stud_grade_flag, c.flag);
        }
        platform.ForgetShown();
    }
}

// The first press with D1 "0" ticks ResetKf, shows the message, stores D1 as 0 and moves on. The
// second press finds the box already ticked and shows nothing.
TEST_F(ColumnChecksTest, D1ZeroTicksD1FullyBracedOnceThenGoesOn)
{
    FillWoodColumn();
    Apply({{"cD1text", "0"}});
    ExpectMessage(kSheathed);
    PressOk();
    EXPECT_EQ(Ctl("ResetKf").Value(), 1);
    EXPECT_EQ(Ctl("cD1text").Text(), "0");
    EXPECT_TRUE(Showing("Form20"));
    EXPECT_EQ(app.column.inputs.column_d1, 0.0f);

    // Ticked already: the second press says nothing of it.
    BackToCriteria();
    platform.ForgetShown();
    PressOk();
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(Showing("Form20"));
}

// The tick and its message come before the one-plane refusal and stay even though the press is
// refused. Only the exact text "0" ticks the box; "0.0" passes D1 and leaves ResetKf at 0.
TEST_F(ColumnChecksTest, D1ZeroTicksD1FullyBracedEvenWhenALaterCheckRefuses)
{
    FillWoodColumn();
    Apply({{"cD1text", "0"}, {"cD2text", "0"}});
    ExpectMessage(kSheathed);
    ExpectMessage(kOnePlane);
    PressOk();
    EXPECT_EQ(Ctl("ResetKf").Value(), 1);
    EXPECT_TRUE(Focused("cD1text"));
    EXPECT_EQ(platform.beeps(), 1);

    // "0.0" is no "0": D1 Fully Braced is left as it is.
    Run([&] { Ctl("ResetKf").SetValue(std::int16_t{0}); });
    Apply({{"cD1text", "0.0"}, {"cD2text", "8"}});
    PressOk();
    EXPECT_EQ(Ctl("ResetKf").Value(), 0);
    EXPECT_TRUE(Showing("Form20"));
}

// For steel, empty D2, Cd, Fc, E and species are all accepted, and the press goes to Form10
// instead of Form20.
TEST_F(ColumnChecksTest, SteelSkipsTheWoodChecks)
{
    FillSteelColumn();
    Apply({{"cD2text", ""}, {"cDurText", ""}, {"cFcText", ""}, {"cEtext", ""}, {"ColSpeciesCombo", ""}});
    PressOk();
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(Showing("Form10"));
}

}  // namespace
}  // namespace kelvorin::testing
