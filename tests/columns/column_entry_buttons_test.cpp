// The column type options with the built-up picture and bracing controls,
// the Cd cycle button and the quick tip buttons of the column criteria form.

#include "column_entry_fixture.h"

namespace kelvorin::testing {
namespace {

// The message expected when ResetKf is clicked. The first test shows that choosing a type gives no
// message, so the message queued before the bolted click belongs to the ResetKf click that follows
// it.
const std::string kSheathed = "Unbraced Height of L1 should be zero as it is fully braced with sheathing.";

// All four column type options are enabled before each test, so every test can click any type and
// watch what it shows and clears.
class ColumnButtonsTest : public ColumnEntryTest {
protected:
    void SetUp() override
    {
        // The base SetUp shows Form18 and forgets what was shown, so it must run before the
        // options are enabled here.
        ColumnEntryTest::SetUp();
        // Dimension lumber lets every type be chosen.
        Run([&] {
            // The option states are set inside Run, as the base fixture does for its own changes
            // to the form.
            for (const char* option : {"cSolid4xbutton", "CSolidButton", "CNailedButton", "CBoltedButton"}) {
                Ctl(option).SetEnabled(true);
            }
        });
    }
    // What the built-up parts show, in one line for readable failures.
    std::string BuiltUpParts()
    {
        // Shows the built-up parts as one string, so a failure prints the whole picture at once.
        // Each visible part adds its letter and each hidden part adds '-'.
        std::string shown;
        // The three Line19 indices, 0 to 2, give three characters.
        for (std::int16_t i = 0; i < 3; ++i) shown += Ctl("Line19", i).Visible() ? 'L' : '-';
        shown += ' ';
        // The eight bolt indices, 0 to 7, give eight characters after one space.
        for (std::int16_t i = 0; i < 8; ++i) shown += Ctl("bolt", i).Visible() ? 'b' : '-';
        // " K" carries the second separating space, so the result is always 16 characters, e.g.
        // "LLL bbbbbbbb KSR" when every part shows.
        shown += Ctl("ResetKf").Visible() ? " K" : " -";
        shown += Ctl("SheathHelpNote").Visible() ? "S" : "-";
        shown += Ctl("ResetLabel").Visible() ? "R" : "-";
        return shown;
    }
};

TEST_F(ColumnButtonsTest, BuiltUpTypesShowPliesFastenersAndBracingSolidTypesHideThem)
{
    // The picture when all three Line19 parts, all eight bolts, ResetKf, SheathHelpNote and
    // ResetLabel are visible.
    constexpr const char* kBuiltUp = "LLL bbbbbbbb KSR";
    // The same 16 positions with every part hidden.
    constexpr const char* kSolid = "--- -------- ---";
    struct Case {
        const char* option;
        const char* parts;
    } const cases[] = {
        {"CNailedButton", kBuiltUp}, {"cSolid4xbutton", kSolid}, {"CBoltedButton", kBuiltUp},
        {"CNailedButton", kBuiltUp}, {"CSolidButton", kSolid},
    };
    // The cases run in order on one form, so each type is reached from a different one: nailed
    // from the starting type, solid 4x from nailed, bolted from solid 4x, nailed from bolted, then
    // plain solid from nailed.
    for (const Case& c : cases) {
        Click("Form18", c.option);
        EXPECT_EQ(BuiltUpParts(), c.parts) << c.option;
        // Every choice of type, built-up or solid, leaves ResetKf cleared.
        EXPECT_EQ(Ctl("ResetKf").Value(), 0) << c.option;
    }
    // None of the five choices shows a message.
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(ColumnButtonsTest, ChoosingATypeClearsD1FullyBracedAndWithItTheD1Box)
{
    Click("Form18", "CBoltedButton");
    ExpectMessage(kSheathed);
    Click("Form18", "ResetKf");
    // ASSERT stops the test here, because the clearing checked below only means something once D1
    // reads 0 from the ResetKf click.
    ASSERT_EQ(Ctl("cD1text").Text(), "0");

    Click("Form18", "CNailedButton");
    // Choosing another type clears ResetKf.
    EXPECT_EQ(Ctl("ResetKf").Value(), 0);
    // Clearing ResetKf also empties the D1 box.
    EXPECT_EQ(Ctl("cD1text").Text(), "");

    // Already clear: the D1 box keeps its text.
    SetByCode("cD1text", "8");
    // With ResetKf already clear, choosing a type leaves D1 alone, so emptying D1 depends on
    // ResetKf having been set.
    Click("Form18", "CSolidButton");
    EXPECT_EQ(Ctl("cD1text").Text(), "8");
}

// The button goes 1.00, 1.15, 1.25, then back to 1.00, judged by the number in the box rather than
// its spelling: "1" and "1.0" count as 1 and step to 1.15, and "1.150" counts as 1.15 and steps to
// 1.25. Any other value, such as 1.33, 1.2, "0." or an empty box, goes to 1.00.
TEST_F(ColumnButtonsTest, TheCdButtonCyclesByTheValueInTheBox)
{
    struct Case {
        const char* start;
        std::vector<std::string> clicks;
    } const cases[] = {
        {"1.00", {"1.15", "1.25", "1.00", "1.15"}},
        {"1.33", {"1.00"}},
        {"1", {"1.15"}},
        {"1.0", {"1.15"}},
        {"1.150", {"1.25"}},
        {"1.2", {"1.00"}},
        {"0.", {"1.00"}},
        {"", {"1.00"}},
    };
    for (const Case& c : cases) {
        // The start is written by code, so the box's own rule judges it. Every start in the table
        // stands, including the partial text "0.".
        SetByCode("cDurText", c.start);
        std::vector<std::string> seen;
        // There is one click per expected text, so the number of clicks comes from the table.
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            Click("Form18", "DurAdjbutton");
            seen.push_back(Ctl("cDurText").Text());
        }
        // Comparing the whole sequence shows where a cycle went wrong, and the start text labels
        // the failure.
        EXPECT_EQ(seen, c.clicks) << "from \"" << c.start << "\"";
    }
    // No step of any cycle is refused with a message.
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(ColumnButtonsTest, EachQuickTipShowsItsTextAndChangesNothing)
{
    struct Tip {
        const char* button;
        const char* text;
    } const tips[] = {
    {"Command3D1",
     "Wood column Fc and E values may be edited.  Please enter the species and grade to reflect your custom values.  Steel columns are preset to the correct Fy and E and may not be changed.\r"
     "\r"
     "Note: When sizing wood columns, be sure you have selected the proper column type and value group at right."},
    {"Command3D2",
     "Actual Column Height (also known as 'length'):\r"
     "\r"
     "Enter the total continuous height of the column in feet (plus decimal fractions, if any)."},
    {"Command3D3",
     "Wet Use Factor  Cm\r"
     "\r"
     "For wood column use under conditions that increase the wood moisture content above 19% for visually graded sawn lumber.  Generally, if wood is not inside a covered structure, it may be prone to a high moisture content, but his depends upon the climate in your locale and the opinion of your building official. This option does not apply to steel."},
    {"Command3D4",
     "Buckling Length Coefficient, 'Ke' (or 'K' for steel)\r"
     "\r"
     "See Table G-1 of the NDS, your local building code, or steel manual for a diagram and explanation of the types of end connections.\r"
     "\r"
     " The <> button to the right allows you to quickly cycle through recommended design values.\r"
     "\r"
     "Most residential end conditions are top and bottom rotation free, translation fixed, with a Ke value ('K' for steel) of 1.0"},
    {"Command3D5",
     "Wood Duration of Load Factor  Cd\r"
     "\r"
     "is an adjustment that allows increases to the Fb and Fv due to the fact that wood is able to carry much greater loads for short durations than for long durations of loading.\r"
     "\r"
     "FACTORS\r"
     "\r"
     "0.90  Permanent\r"
     "1.00  Normal Load (10 yrs)\r"
     "1.15  Snow Load (2 months)\r"
     "1.25  Seven Day (no snow)\r"
     "1.33 Wind and Earthquake\r"
     "2.0  Impact\r"
     "\r"
     "NOTE: Increases are NOT cumulative\r"
     "\r"
     "Consult YOUR local building code for appropriate factors"},
    {"Command3D6",
     "Post & Timber Values\r"
     "\r"
     "These values apply only to solid sawn 6x, 8x, and 10xs. They are square in cross section, not exceeding 2 inches difference in dimension.  The sizes available are 6x6, 6x8, 8x8, 8x10, and 10x10."},
    {"Command3D7",
     "Beam & Stringer Values\r"
     "\r"
     "These values apply only to solid sawn 6xs, and 10xs. They are rectangular in cross section, exceeding 2 inches difference in dimension. Hence the only size available is 6x10 (and 10x6). "},
    {"Command3D8",
     "Dimension Lumber Values\r"
     "\r"
     "These values are NDS In Grade Base Values and are applicable to 2x and 4x solid sawn columns and to 2x built-up columns. Face dimensions range from 4x to 10x."},
    {"Command3D9",
     "6x, 8x, and 10x Columns\r"
     "\r"
     "These are solid sawn members that require 5x or greater Post & Timber or Beam & Stringer values."},
    {"Command3D10",
     "2x and 4x Solid Sawn Columns\r"
     "\r"
     "These members require 2x to 4x by 4x or greater Dimension lumber values.\r"
     "\r"
     "Note:  Use NDS® In Grade base values. If you edit the Fc and E values to use STUD grade, remember the maximum column height is 10 feet."},
    {"Command3D11",
     "Built-up Nailed Columns  NDS® 15.3.1\r"
     "\r"
     "The following provisions apply to nailed columns with 2 to 5 lams in which:\r"
     "\r"
     "a. Each lam has a rectangular cross section and at least 1-1/2 in. thick.\r"
     "b. All lams have the same face width. \r"
     "c. Faces are in contact and full column length.\r"
     "\r"
     "NDS 15.3.3\r"
     "1. Adjacent nails are driven from opposite sides of the column and all nails penetrate 3/4+ of the thickness of last lam.\r"
     "2. 15D <= end distance <= 18D\r"
     "3. 20D <= spacing between adj. nails in a row <= 6t min.\r"
     "4. 10D <= spacing between rows of nails <= 20D.\r"
     "5. 5D <= edge distance <= 20D\r"
     "6. 2+ longitudinal rows of nails are provided when d > 3t min.\r"
     "7. Stagger nails.\r"
     "D = nail diam., d = depth (face width of each lam), t min = thickness of thinnest lam."},
    {"Command3D12",
     "Built-up Bolted Columns  NDS® 15.3.1\r"
     "\r"
     "The following provisions apply to bolted columns with 2 to 5 lams in which:\r"
     "\r"
     "a. Each lam has a rectangular cross section and at least 1-1/2 in. thick.\r"
     "b. All lams have the same face width. \r"
     "c. Faces are in contact and full column length.\r"
     "\r"
     "NDS 15.3.4.1\r"
     "1. A metal washer is between wood and the bolt head or nut.\r"
     "2. Nuts are tightened for full lam face contact.\r"
     "3. Softwd: 7D <= end distance <= 8.4D, Hardwd: 5D <= end distance <= 6D.\r"
     "4. 4D <= spacing between adj bolts in a row <= 6t min.\r"
     "5. 1.5D <= space between rows <= 10D.\r"
     "6. 1.5D <= edge distance <= 10D.\r"
     "7. Stagger Bolts.\r"
     "8. If d > 3t min provide 2+ longitudinal rows of bolts.\r"
     "D = bolt diam., d = depth (face width of each lam), t min = thickness of thinnest lam."},
    {"Command3D13",
     "Unbraced Height (sometimes called unbraced length):\r"
     "\r"
     "is the longest distance in plane D1 or in plane D2, between points of lateral support.  Lateral support might be provided by bracing connections or sheathing.\r"
     "\r"
     "If plane D1 or D2 is connected to sheathing for its full height, enter a ZERO for the unbraced height.\r"
     "\r"
     "The greatest (controlling) height is multiplied by the Buckling Mode to derive the effective column height known as 'le'.\r"
     "\r"
     "Steel column selections in Kelvorin are all symetrical round or square.  Enter the longest unbraced height (length) under plane D1. An entry for D2 is not required."},
    };
    // A complete wood column fills the form, so any box or option a tip changed would show up in
    // the comparison below.
    FillWoodColumn();
    // Every text, caption, value and visibility of the form.
    const auto contents = [&] {
        std::vector<std::string> all;
        for (const forms::Control* c : Criteria().Controls()) {
            all.push_back(c->Name() + " " + c->Text() + " " + std::to_string(c->Value()) + (c->Visible() ? "" : " hidden"));
        }
        return all;
    };
    const std::vector<std::string> before = contents();
    for (const Tip& tip : tips) {
        // Each message is queued before its click, so the tips must show their texts in the order
        // of this table.
        ExpectMessage(tip.text);
        Click("Form18", tip.button);
    }
    // Thirteen tips give exactly one message each.
    EXPECT_EQ(platform.messages().size(), 13u);
    // No tip beeps.
    EXPECT_EQ(platform.beeps(), 0);
    // The form is unchanged after all thirteen messages.
    EXPECT_EQ(contents(), before);
}

}  // namespace
}  // namespace kelvorin::testing
