// ColCalc and CheckPickedColumn on the application: the depth buttons and
// NoneWorkLabel of Form20, the picked size read from Form20 and the criteria
// read again from Form18, refusals, faults and what they leave.

#include <gtest/gtest.h>

#include "column_calc_fixture.h"
#include "columns/column_verdict.h"
#include "columns/wood_column_sizing.h"

namespace kelvorin::testing {
namespace {

using columns::CheckPickedColumn;
using columns::ColCalc;
using columns::ColumnCheckEnd;

constexpr const char* kNoneWorks = "No columns from the database meet the requirements.";

class ColumnSizingTest : public ColumnCalcFormsTest {
public:
    // DF-L #2 (1350, 1.6), 8 ft both planes, Ke 1, Cd 1, NDS 2018, as
    // " OK Calculate" stores it and as the criteria form shows it.
    void NailedColumn(const char* load)
    {
        app.nds.SetFlag(Nds::E2018, -1);
        Choose("FramingButton");
        Choose("CNailedButton");
        const std::pair<const char*, const char*> boxes[] = {
            {"cReacText", load}, {"cHTtext", "8"},    {"cD1text", "8"},     {"cD2text", "8"},
            {"cFcText", "1350"}, {"cEtext", "1.6"},   {"cDurText", "1.00"}, {"cModeText", "1.00"}};
        for (const auto& [box, text] : boxes) Type18(box, text);
        state::ColumnInputs& inputs = app.column.inputs;
        inputs = {.column_p = std::stof(load), .column_height = 8, .column_d1 = 8, .column_d2 = 8,
                  .column_fc = 1350, .column_e = 1.6f, .column_cd = 1, .column_ke = 1,
                  .column_species_text = "DF-L #2", .column_stud_grade_flag = 0};
    }

    ColumnCheckEnd Calc()
    {
        ColumnCheckEnd end{};
        Run([&] { end = ColCalc(app); });
        return end;
    }
    ColumnCheckEnd Check(const char* breadth, const char* depth)
    {
        Type20("D1selected", breadth);
        Type20("D2selected", depth);
        Type20("SelectColumnText", "DF-L #2");
        ColumnCheckEnd end{};
        Run([&] { end = CheckPickedColumn(app); });
        return end;
    }
};

// Nailed at 25,000 lb (the search's hand-worked case): (2) 2x and (3) 2x
// blank, (4) 2x "8", (5) 2x "6"; the 2x button is not the type's and stays
// as it was.
TEST_F(ColumnSizingTest, CalcCaptionsTheDepthButtons)
{
    NailedColumn("25000");
    Run([&] { Form20().Ctl("NoneWorkLabel").SetCaption("stale"); });
    EXPECT_EQ(Calc(), ColumnCheckEnd::Completed);
    EXPECT_EQ(DepthCaption(0), "");
    EXPECT_EQ(DepthCaption(1), "");
    EXPECT_EQ(DepthCaption(2), "");
    EXPECT_EQ(DepthCaption(3), "8");
    EXPECT_EQ(DepthCaption(4), "6");
    EXPECT_EQ(Form20().Ctl("NoneWorkLabel").Caption(), "");
}

// 200,000 lb: the best, (5) 2x10, carries 49456 lb: nothing passes.
TEST_F(ColumnSizingTest, CalcSaysWhenNoSizeWorks)
{
    NailedColumn("200000");
    EXPECT_EQ(Calc(), ColumnCheckEnd::Completed);
    EXPECT_EQ(Form20().Ctl("NoneWorkLabel").Caption(), kNoneWorks);
    EXPECT_TRUE(platform.messages().empty());
}

// Nailed built-up, DF-L #2 (Fc 1350, E 1.6), 5,000 lb, 16 ft high, plane D1
// fully braced (sheathed: "D1 Fully Braced", D1 0), D2 16 ft, Ke 1, Cd 1,
// NDS 2018. (2) 2x6, net 3.0 x 5.5 in: le = 16 ft = 192 in, le/d = 192 / 5.5
// = 34.91; CF 1.10, Fc* = 1350 x 1.10 = 1485 psi; FcE = 0.3653 x 0.822 x
// 1,600,000 / 34.91^2 = 480,442.6 / 1218.64 = 394.24 psi; a = 394.24 / 1485 =
// 0.26548, (1 + a) / (2 x 0.8) = 0.79093, Cp = 0.79093 - sqrt(0.79093^2 -
// 0.26548 / 0.8) = 0.79093 - sqrt(0.29371) = 0.24898 (Kf 1: D2 governs);
// Fc' = 0.24898 x 1485 = 369.7 psi; A = 16.5, fc = 5000 / 16.5 = 303.03 psi.
// The 2x4 of each breadth is over the limit (192 / 3.5 = 54.9); the 2x6 of
// each passes, so every button reads "6" and no "none" message stands.
TEST_F(ColumnSizingTest, CalcTriesTheNextDepthPastOneOverTheLimit)
{
    NailedColumn("5000");
    Tick("ResetKf");
    for (const auto& [box, text] : {std::pair{"cHTtext", "16"}, {"cD1text", "0"}, {"cD2text", "16"}})
        Type18(box, text);
    app.column.inputs.column_height = 16;
    app.column.inputs.column_d1 = 0;
    app.column.inputs.column_d2 = 16;
    EXPECT_EQ(Calc(), ColumnCheckEnd::Completed);
    for (std::int16_t button = 1; button <= 4; ++button) EXPECT_EQ(DepthCaption(button), "6") << button;
    EXPECT_EQ(Form20().Ctl("NoneWorkLabel").Caption(), "");

    ASSERT_EQ(Check("(2) 2x", "6"), ColumnCheckEnd::Completed);
    const state::ColumnResults& r = app.column.results;
    EXPECT_FLOAT_EQ(r.column_le2, 192.0f);
    EXPECT_FLOAT_EQ(r.column_fc_star, 1485.0f);
    EXPECT_NEAR(r.column_fce2, 394.24, 0.01);
    EXPECT_NEAR(r.column_cp2, 0.24898, 0.00001);
    EXPECT_NEAR(r.column_fc_prime, 369.7, 0.05);
    EXPECT_NEAR(r.column_fc_actual, 303.03, 0.01);
    EXPECT_TRUE(columns::JudgeColumnResults(r).Passes());
}

// Fc 0 stored: Fc* = 0 and FcE / Fc* divides by zero at the first size.
TEST_F(ColumnSizingTest, CalcFaultSaysSoAndLeavesTheLabel)
{
    NailedColumn("25000");
    app.column.inputs.column_fc = 0;
    Run([&] { Form20().Ctl("NoneWorkLabel").SetCaption("before"); });
    EXPECT_EQ(Calc(), ColumnCheckEnd::Failed);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].prompt, "ColCalc error");
    EXPECT_EQ(platform.messages()[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(Form20().Ctl("NoneWorkLabel").Caption(), "before");
}

// (4) 2x6 picked at 20,000 lb: breadth 6.0, depth 5.5; D1 governs with Kf 0.6:
// FcE1 1876.73, Fc* 1485, Cp1 0.4591, Fc' 681.76 psi; A 33, fc = 20000 / 33
// = 606.06 psi; A req = 20000 / 681.76 = 29.336 in^2.
TEST_F(ColumnSizingTest, PickedSizeEvaluatedFromTheForms)
{
    NailedColumn("20000");
    app.column.inputs = {};  // the pick reads the boxes again
    EXPECT_EQ(Check("(4) 2x", "6"), ColumnCheckEnd::Completed);
    const state::ColumnResults& r = app.column.results;
    EXPECT_FLOAT_EQ(r.column_d1_actual, 6.0f);
    EXPECT_FLOAT_EQ(r.column_d2_actual, 5.5f);
    EXPECT_FLOAT_EQ(r.column_le1, 96.0f);
    EXPECT_NEAR(r.column_fce1, 1876.73, 0.01);
    EXPECT_FLOAT_EQ(r.column_fc_star, 1485.0f);
    EXPECT_NEAR(r.column_cp1, 0.4591, 0.0001);
    EXPECT_EQ(r.column_d1_governs, -1);
    EXPECT_NEAR(r.column_fc_prime, 681.76, 0.01);
    EXPECT_NEAR(r.column_fc_actual, 606.06, 0.01);
    EXPECT_NEAR(r.column_a_req, 29.336, 0.001);
    EXPECT_EQ(r.column_pick_rejected, 0);
    EXPECT_FLOAT_EQ(app.column.inputs.column_p, 20000.0f);
    EXPECT_EQ(app.column.inputs.column_species_text, "DF-L #2");
}

// The criteria form's options as the pick reads them: "D1 Fully Braced",
// wet use and incised on the (4) 2x6, NDS 2018. E' = 1,600,000 x 0.9 x 0.95 =
// 1,368,000; Fc x CF = 1485 > 750: Fc* = 1485 x 0.8 x 0.8 = 950.4.
// D1 (Kf 1): FcE1 = 0.3002766 x 1,368,000 / 256 = 1604.60, Cp1 = 0.83600.
// D2: FcE2 = 410778.4 / 304.66 = 1348.31; a = 1.41868, (1 + a) / 1.6 = 1.51168,
// Cp2 = 1.51168 - sqrt(2.28517 - 1.77335) = 0.79626: D2 governs,
// Fc' = 0.79626 x 950.4 = 756.77 psi (Kf 0.6 would have made D1 govern at 476.7).
TEST_F(ColumnSizingTest, PickReadsTheFormsOptions)
{
    NailedColumn("20000");
    Tick("ResetKf");
    Tick("cWetButton");
    Tick("ColIncised");
    Type18("cD1text", "8");  // the tick sets D1 braced; a user may give it a length again
    EXPECT_EQ(Check("(4) 2x", "6"), ColumnCheckEnd::Completed);
    const state::ColumnResults& r = app.column.results;
    EXPECT_EQ(r.column_wet_flag, -1);
    EXPECT_FLOAT_EQ(r.column_e_prime, 1.368e6f);
    EXPECT_NEAR(r.column_fc_star, 950.4, 0.001);
    EXPECT_NEAR(r.column_cp1, 0.83600, 0.00001);
    EXPECT_NEAR(r.column_cp2, 0.79626, 0.00001);
    EXPECT_EQ(r.column_d1_governs, 0);
    EXPECT_FLOAT_EQ(r.column_kf, 1.0f);
    EXPECT_NEAR(r.column_fc_prime, 756.77, 0.01);
}

// A pick whose le/d is beyond 50 is still evaluated: (2) 2x4 with D1 16 ft
// (le1 192, 192 / 3 = 64) gives its Fc' all the same.
TEST_F(ColumnSizingTest, PickedSizeBeyondTheLimitIsEvaluated)
{
    NailedColumn("1000");
    Type18("cHTtext", "16");
    Type18("cD1text", "16");
    EXPECT_EQ(Check("(2) 2x", "4"), ColumnCheckEnd::Completed);
    EXPECT_GT(app.column.results.column_fc_prime, 0.0f);
    EXPECT_FALSE(columns::JudgeColumnResults(app.column.results).slenderness_ok);
}

// The verdict on picks at 20,000 lb: (4) 2x6 fc 606.06 <= Fc' 681.76, le/d
// 17.45: passes. (3) 2x10 fc = 20000 / 41.625 = 480.5 <= 486.8: passes;
// (3) 2x8 fc = 20000 / 32.625 = 613.0 > 495.3: fails on stress only.
TEST_F(ColumnSizingTest, VerdictOnThePickedSize)
{
    NailedColumn("20000");
    ASSERT_EQ(Check("(4) 2x", "6"), ColumnCheckEnd::Completed);
    EXPECT_TRUE(columns::JudgeColumnResults(app.column.results).Passes());
    ASSERT_EQ(Check("(3) 2x", "10"), ColumnCheckEnd::Completed);
    EXPECT_TRUE(columns::JudgeColumnResults(app.column.results).Passes());
    ASSERT_EQ(Check("(3) 2x", "8"), ColumnCheckEnd::Completed);
    const columns::ColumnVerdict verdict = columns::JudgeColumnResults(app.column.results);
    EXPECT_TRUE(verdict.slenderness_ok);
    EXPECT_FALSE(verdict.stress_ok);
}

// A fault in the pick's arithmetic (Fc emptied after the search) after a completed pick: the
// message, and no figure of the earlier pick left to show.
TEST_F(ColumnSizingTest, PickFaultLeavesNoEarlierResults)
{
    NailedColumn("20000");
    ASSERT_EQ(Check("(4) 2x", "6"), ColumnCheckEnd::Completed);
    Type18("cFcText", "");
    EXPECT_EQ(Check("(5) 2x", "8"), ColumnCheckEnd::Failed);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].prompt, "Column Pick Calc error");
    const state::ColumnResults& r = app.column.results;
    EXPECT_EQ(r.column_fc_prime, 0.0f);
    EXPECT_EQ(r.column_cp1, 0.0f);
    EXPECT_EQ(r.column_a_req, 0.0f);
    EXPECT_EQ(r.column_fc_actual, 0.0f);
    EXPECT_EQ(r.column_d1_actual, 0.0f);
    EXPECT_EQ(r.column_pick_rejected, 0);
}

// A box read again beyond the range of a Single ("1e39" lb) is a fault of
// the pick's arithmetic, not a figure.
TEST_F(ColumnSizingTest, PickReadsAnOutOfRangeBoxAsAFault)
{
    NailedColumn("20000");
    Type18("cReacText", "1e39");
    EXPECT_EQ(Check("(4) 2x", "6"), ColumnCheckEnd::Failed);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].prompt, "Column Pick Calc error");
    EXPECT_EQ(app.column.results.column_fc_prime, 0.0f);
}

struct Refusal {
    const char* name;
    const char* type;  // the column type option on Form18
    bool stringer;
    const char* breadth;
    const char* depth;
    const char* message;
    const char* focus;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class ColumnPickRefusals : public ColumnSizingTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ColumnPickRefusals, SaysWhyAndFocusesTheBox)
{
    const Refusal& refusal = GetParam();
    NailedColumn("20000");
    if (refusal.type != nullptr) {
        Choose(refusal.type);
    } else {
        Run([&] { Form18().Ctl("CNailedButton").SetValue(false); });
    }
    if (refusal.stringer) Choose("StringerButton");
    Run([&] { Form20().Show(); });
    const state::ColumnResults before = app.column.results;
    EXPECT_EQ(Check(refusal.breadth, refusal.depth), ColumnCheckEnd::Refused);
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].prompt, refusal.message);
    EXPECT_EQ(platform.messages()[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(platform.messages()[0].title, "Kelvorin");
    EXPECT_TRUE(Form20().Ctl(refusal.focus).HasFocus());
    EXPECT_EQ(app.column.results.column_pick_rejected, -1);
    EXPECT_EQ(app.column.results.column_fc_prime, before.column_fc_prime);
}

INSTANTIATE_TEST_SUITE_P(
    ByType, ColumnPickRefusals,
    ::testing::Values(
        Refusal{"BuiltUpBreadthCapitalX", "CBoltedButton", false, "(2) 2X", "4",
                "D1 thickness is incorrect for a built-up column.  Please check your entry. It must be typed exactly "
                "like one of the following: (2) 2x, (3) 2x, (4) 2x, or (5) 2x.",
                "D1selected"},
        Refusal{"SolidTimberBreadthWithBlank", "CSolidButton", false, " 6x", "6",
                "D1 thickness is incorrect for a solid 6x+ column.  Please check your entry. It must be typed "
                "exactly like one of the following: 6x, 8x, or 10x.",
                "D1selected"},
        Refusal{"SolidDimensionBreadth", "cSolid4xbutton", false, "6x", "4",
                "D1 thickness is incorrect for a solid, dimension lumber 2x or 4x column.  Please check your entry. "
                "It must be typed exactly like one of the following: 2x, or 4x.",
                "D1selected"},
        Refusal{"BothWrongReportsTheBreadth", "CNailedButton", false, "2x", "12",
                "D1 thickness is incorrect for a built-up column.  Please check your entry. It must be typed exactly "
                "like one of the following: (2) 2x, (3) 2x, (4) 2x, or (5) 2x.",
                "D1selected"},
        Refusal{"BuiltUpDepth", "CNailedButton", false, "(3) 2x", "12",
                "D2 thickness is incorrect for a built-up column.  Please check your entry. It must be typed exactly "
                "like one of the following: 4, 6, 8, or 10",
                "D2selected"},
        Refusal{"SolidDimensionDepth", "cSolid4xbutton", false, "4x", "6 ",
                "D2 thickness is incorrect for a 2x or 4x dimension lumber column.  Please check your entry. It must "
                "be typed exactly like one of the following: 4, 6, 8, or 10",
                "D2selected"},
        Refusal{"BeamAndStringerEight", "CSolidButton", true, "6x", "8",
                "D2 thickness is incorrect. Only 6x10s are greater than 2 inches in one dimension. 6x6s, 6x8s, etc. "
                "use the Post and Timber values.",
                "D2selected"},
        // Beam and stringer values with dimensions within 2 inches of each
        // other: 5.5 x 5.5 (0), 7.5 x 5.5 (2), 7.5 x 9.5 (2), 9.5 x 9.5 (0).
        Refusal{"BeamAndStringerSixBySix", "CSolidButton", true, "6x", "6",
                "D2 thickness is incorrect for a 6x column.  Please check your entry. It must be typed exactly like "
                "one of the following: 6, 8, or 10.  Note that when using Post and Timber Values, D1 and D2 must be "
                "the same or within 2 inches. Beam and Stringer values require D1 and D2 to be greater than 2 inches "
                "different.",
                "D2selected"},
        Refusal{"BeamAndStringerEightBySix", "CSolidButton", true, "8x", "6",
                "D2 thickness is incorrect for a 6x column.  Please check your entry. It must be typed exactly like "
                "one of the following: 6, 8, or 10.  Note that when using Post and Timber Values, D1 and D2 must be "
                "the same or within 2 inches. Beam and Stringer values require D1 and D2 to be greater than 2 inches "
                "different.",
                "D2selected"},
        Refusal{"BeamAndStringerEightByTen", "CSolidButton", true, "8x", "10",
                "D2 thickness is incorrect for a 6x column.  Please check your entry. It must be typed exactly like "
                "one of the following: 6, 8, or 10.  Note that when using Post and Timber Values, D1 and D2 must be "
                "the same or within 2 inches. Beam and Stringer values require D1 and D2 to be greater than 2 inches "
                "different.",
                "D2selected"},
        Refusal{"BeamAndStringerTenByTen", "CSolidButton", true, "10x", "10",
                "D2 thickness is incorrect for a 6x column.  Please check your entry. It must be typed exactly like "
                "one of the following: 6, 8, or 10.  Note that when using Post and Timber Values, D1 and D2 must be "
                "the same or within 2 inches. Beam and Stringer values require D1 and D2 to be greater than 2 inches "
                "different.",
                "D2selected"},
        Refusal{"SolidTimberDepth", "CSolidButton", false, "8x", "12",
                "D2 thickness is incorrect for a 6x column.  Please check your entry. It must be typed exactly like "
                "one of the following: 6, 8, or 10.  Note that when using Post and Timber Values, D1 and D2 must be "
                "the same or within 2 inches. Beam and Stringer values require D1 and D2 to be greater than 2 inches "
                "different.",
                "D2selected"},
        Refusal{"BuiltUpBreadthWithControlAnd8BitCharacters", "CNailedButton", false, "(2)\t2x\xA0", "4",
                "D1 thickness is incorrect for a built-up column.  Please check your entry. It must be typed exactly "
                "like one of the following: (2) 2x, (3) 2x, (4) 2x, or (5) 2x.",
                "D1selected"},
        Refusal{"NoColumnType", nullptr, false, "anything", "6", "D2 thickness is incorrect.  Please check your entry.",
                "D2selected"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string{info.param.name}; });

// The breadth accepted and the depth refused: the breadth stands.
TEST_F(ColumnSizingTest, AcceptedBreadthStandsWhenTheDepthIsRefused)
{
    NailedColumn("20000");
    EXPECT_EQ(Check("(3) 2x", "7"), ColumnCheckEnd::Refused);
    EXPECT_FLOAT_EQ(app.column.results.column_d1_actual, 4.5f);
    EXPECT_EQ(Check("(3) 2x", "8"), ColumnCheckEnd::Completed);
    EXPECT_EQ(app.column.results.column_pick_rejected, 0);
}

// Picks the types accept, as the dimensions they give.
TEST_F(ColumnSizingTest, PickTextsGiveTheirDimensions)
{
    NailedColumn("20000");
    EXPECT_EQ(Check("(3) 2x", "8"), ColumnCheckEnd::Completed);
    EXPECT_FLOAT_EQ(app.column.results.column_d1_actual, 4.5f);
    EXPECT_FLOAT_EQ(app.column.results.column_d2_actual, 7.25f);
    Choose("CSolidButton");
    Choose("TimberButton");
    EXPECT_EQ(Check("6x", "8"), ColumnCheckEnd::Completed);
    EXPECT_FLOAT_EQ(app.column.results.column_d2_actual, 7.5f);
    EXPECT_EQ(Check("6x", "10"), ColumnCheckEnd::Completed);
    EXPECT_FLOAT_EQ(app.column.results.column_d2_actual, 9.5f);
    EXPECT_EQ(Check("10x", "6"), ColumnCheckEnd::Completed);
    EXPECT_FLOAT_EQ(app.column.results.column_d1_actual, 9.5f);
    EXPECT_FLOAT_EQ(app.column.results.column_d2_actual, 5.5f);
    // Beam and stringer values: the 6x10 stood either way (4 inches apart).
    Choose("StringerButton");
    EXPECT_EQ(Check("6x", "10"), ColumnCheckEnd::Completed);
    EXPECT_FLOAT_EQ(app.column.results.column_d2_actual, 9.5f);
    EXPECT_EQ(Check("10x", "6"), ColumnCheckEnd::Completed);
    EXPECT_FLOAT_EQ(app.column.results.column_d1_actual, 9.5f);
    EXPECT_FLOAT_EQ(app.column.results.column_d2_actual, 5.5f);
    Choose("cSolid4xbutton");
    Choose("FramingButton");
    EXPECT_EQ(Check("2x", "10"), ColumnCheckEnd::Completed);
    EXPECT_FLOAT_EQ(app.column.results.column_d1_actual, 1.5f);
    EXPECT_FLOAT_EQ(app.column.results.column_d2_actual, 9.25f);
}

}  // namespace
}  // namespace kelvorin::testing
