// The pick of an SCL product: every entry's maker label and breadth
// columns, the custom slots' controls, the saved values into the boxes
// (E as the custom values file shows it), and no entry at all.

#include <array>
#include <string>

#include "custom/scl_products.h"
#include "scl_fixture.h"

namespace kelvorin::testing {
namespace {

// One expected pick per list entry: the maker label, then the five breadth captions in column
// order, with an empty caption meaning that column's depth button is hidden.
struct PickRow {
    std::int16_t index;
    const char* maker;
    std::array<const char*, 5> columns;  // "" for a column not in use
};

// Label shared by the two custom slots, entries 23 and 24; the checks below expect no breadth
// column in use for either.
const char* const kCustomMaker = "For SCL's Only, not for Glu-lam products.";
#define PLIES {"1-3/4x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", ""}

// Entries 23 and 24 are the custom slots and 25 is the glued-laminated beam. Duplicate makers,
// such as 3 and 4, still each have their own row, so every index is picked once.
const PickRow kPicks[] = {
    {0, "Boise LVL 2800", {"2-5/8x", "(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "1-3/4x"}},
    {1, "Boise LVL 3100", {"", "3-1/2x", "5-1/4x", "7x", ""}},
    {2, "Trus Joist LVL", PLIES},
    {3, "Trus Joist PSL", {"2-11/16x", "3-1/2x", "5-1/4x", "7x", ""}},
    {4, "Trus Joist PSL", {"2-11/16x", "3-1/2x", "5-1/4x", "7x", ""}},
    {5, "Pacific Woodtech LVL", {"1-3/4x", "3-1/2x", "", "", ""}},
    {6, "Blue Linx LVL", {"1-3/4x", "(2) 1-3/4x", "", "", ""}},
    {7, "Lousiana Pacific LVL", PLIES},
    {8, "Lousiana Pacific LVL", PLIES},
    {9, "Lousiana Pacific LVL", PLIES},
    {10, "Trus Joist LSL", {"", "3-1/2x", "", "", ""}},
    {11, "Trus Joist LSL", {"1-3/4x", "3-1/2x", "5-1/4x", "", ""}},
    {12, "Trus Joist LSL", {"1-3/4x", "3-1/2x", "5-1/4x", "", ""}},
    {13, "Chantiers Chibougamau LSL", {"1-3/4x", "2-1/2x", "3-1/2x", "5-1/2x", ""}},
    {14, "Chantiers Chibougamau LSL", {"2-1/2x", "3-1/2x", "5-1/2x", "7x", "1-3/4x"}},
    {15, "Chantiers Chibougamau LSL", {"", "3-1/2x", "5-1/2x", "7x", ""}},
    {16, "West Fraser LVL", PLIES},
    {17, "West Fraser LVL", PLIES},
    {18, "West Fraser LVL", {"1-3/4x", "3-1/2x", "", "", ""}},
    {19, "West Fraser LVL", {"1-1/4x", "(2) 1-1/4x", "(3) 1-1/4x", "(4) 1-1/4x", ""}},
    {20, "Roseburg Forest Products LVL", PLIES},
    {21, "Roseburg Forest Products LVL", PLIES},
    {22, "Rosboro BigBeam Hybrid LSL", {"", "3-1/2x", "5-1/2x", "7x", ""}},
    {23, kCustomMaker, {"", "", "", "", ""}},
    {24, kCustomMaker, {"", "", "", "", ""}},
    {25, "Rosboro X-Beam Glu-Lam", {"3-1/2x", "5-1/2x", "6-3/4x", "8-3/4x", ""}},
};
#undef PLIES

// Runs the pick test once per row of kPicks, on top of the fixture's first-start form.
class SclPick : public SclFormTest, public ::testing::WithParamInterface<PickRow> {
protected:
    // Every value nonzero, so that no box's zero rule takes part.
    void SetUp() override
    {
        SclFormTest::SetUp();
        // Every default group gets the same set, so each non-custom pick must show Fb 2400 and E
        // 1.8.
        for (auto& set : app.scl.default_values.product_values) set = {2400, 265, 1.8f, 650};
        // The two custom slots get distinct Fb and E (2600/1.9 and 3100/2.0), so the test can tell
        // which set a slot reads.
        app.scl.custom_sets = {{{2600, 285, 1.9f, 750, 0.136f, "ACME 1.9E LVL"}, {3100, 290, 2.0f, 700, 0.1f, "B"}}};
    }
};

TEST_P(SclPick, ShowsTheMakerAndTheBreadthColumnsOfTheProduct)
{
    const PickRow& row = GetParam();
    // Whatever the pick before, the columns become this product's.
    Pick(row.index == 0 ? 1 : 0);
    // When the index is already the list's index, Pick calls ChooseSclProduct directly; the
    // previous line makes sure this pick is a real change.
    Pick(row.index);
    EXPECT_EQ(Text("LVLname"), row.maker);
    for (std::int16_t i = 0; i < 5; ++i) {
        const std::string breadth = row.columns[static_cast<std::size_t>(i)];
        // LVLab and LVLbut are control arrays indexed 0 to 4, matching the row's columns array.
        EXPECT_EQ(Ctl("LVLab", i).Caption(), breadth) << "column " << i;
        EXPECT_EQ(Ctl("LVLbut", i).Visible(), !breadth.empty()) << "column " << i;
        // A depth button is hidden or shown, but its caption is always left empty after a pick.
        EXPECT_EQ(Ctl("LVLbut", i).Caption(), "") << "column " << i;
    }
    // Only the custom slots show the six extra labels and boxes listed below.
    const bool custom = row.index == 23 || row.index == 24;
    for (const char* name : {"Label30", "Label15", "Text8", "Label33", "Label34", "Label35"})
        EXPECT_EQ(Ctl(name).Visible(), custom) << name;
    EXPECT_FALSE(Ctl("boisenote").Visible());
    EXPECT_EQ(Text("Moresizes"), "");
    // Traced from SetUp: entry 23 reads custom set 0 (Fb 2600), entry 24 reads set 1 (3100), and
    // every other entry reads a default group (2400).
    EXPECT_EQ(Text("Text1"), row.index == 23 ? "2600" : row.index == 24 ? "3100" : "2400");
    // E keeps at least one decimal, so custom set 1's 2.0 shows as "2.0", not "2".
    EXPECT_EQ(Text("Text4"), row.index == 23 ? "1.9" : row.index == 24 ? "2.0" : "1.8");
    EXPECT_EQ(Ctl("Combo1").Text(), custom::kSclProducts[static_cast<std::size_t>(row.index)]);
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, SclPick, ::testing::ValuesIn(kPicks),
                         [](const auto& info) { return "Index" + std::to_string(info.param.index); });

TEST_F(SclFormTest, ValuesComeFromTheProductsOwnSetInBoxOrder)
{
    // Group 22 backs entry 22, and group 23 backs entry 25, as the next picks show.
    app.scl.default_values.product_values[22] = {3000, 265, 2.1f, 650};
    app.scl.default_values.product_values[23] = {2400, 255, 1.8f, 640};
    app.scl.custom_sets[1] = {3100, 290, 2.0f, 700, 0.125f, "Second custom"};
    Pick(22);
    // The boxes hold the set in the order Fb, Fv, E, Fc: Text1, Text2, Text4, then Text3.
    EXPECT_EQ(Text("Text1") + " " + Text("Text2") + " " + Text("Text4") + " " + Text("Text3"), "3000 265 2.1 650");
    // The glued-laminated beam has group 23, never a group 25.
    Pick(25);
    EXPECT_EQ(Text("Text1") + " " + Text("Text2") + " " + Text("Text4") + " " + Text("Text3"), "2400 255 1.8 640");
    // Custom #2 is custom set 2, never a default group.
    Pick(24);
    EXPECT_EQ(Text("Text1") + " " + Text("Text2") + " " + Text("Text4") + " " + Text("Text3"), "3100 290 2.0 700");
    EXPECT_EQ(Text("Text8"), "0.125");
    // Text8 and Text5 show the custom set's fifth value and its name.
    EXPECT_EQ(Text("Text5"), "Second custom");
    EXPECT_EQ(Text("Label20"),
              "Type in any valid Kelvorin breadth and depth in the format shown.  Select 'OK' to test it.");
}

// A saved E keeps every digit it was saved with: 1.55 is not shown as 1.5
// or 1.6, which would change the stiffness the beam is checked with.
TEST_F(SclFormTest, ASavedModulusShowsWithTheDigitsItNeeds)
{
    app.scl.default_values.product_values[12] = {2325, 310, 1.55f, 900};
    app.scl.default_values.product_values[13] = {2000, 250, 2.0f, 450};
    // Entry 12 reads group 12 and shows "1.55"; entry 13 shows 2.0 as "2.0", so the digits follow
    // the value.
    Pick(12);
    EXPECT_EQ(Text("Text4"), "1.55");
    Pick(13);
    EXPECT_EQ(Text("Text4"), "2.0");
}

TEST_F(SclFormTest, AMakersProductAfterACustomOneHidesTheCustomControlsAndKeepsThePrompt)
{
    app.scl.custom_sets[1] = {3100, 290, 2.0f, 700, 0.125f, "Second custom"};
    app.scl.default_values.product_values[0] = {2800, 285, 2.0f, 750};
    // The custom pick first shows Text8 and fills it with 0.125; the maker's pick must then hide
    // it and empty it.
    Pick(24);
    Pick(0);
    EXPECT_FALSE(Ctl("Text8").Visible());
    EXPECT_EQ(Text("Text8"), "");
    EXPECT_FALSE(Ctl("Label35").Visible());
    // Label20's prompt is left as the custom pick set it.
    EXPECT_EQ(Text("Label20"),
              "Type in any valid Kelvorin breadth and depth in the format shown.  Select 'OK' to test it.");
    // The name box is emptied outside Load and Print.
    EXPECT_EQ(Text("Text5"), "");
}

// With load_and_print_flag at -1, a pick keeps Text5, Text6 and Text7. A custom slot still writes
// its set's name into Text5. With the flag at 0, all three are emptied.
TEST_F(SclFormTest, LoadAndPrintKeepsTheNameAndSizeButACustomSlotTakesItsName)
{
    app.scl.default_values.product_values[3] = {2900, 290, 2.0f, 625};
    app.scl.custom_sets[0] = {2600, 285, 1.9f, 750, 0.136f, "ACME 1.9E LVL"};
    Type("Text5", "Printed name");
    Type("Text6", "3-1/2x");
    Type("Text7", "11-7/8");
    app.session.load_and_print_flag = -1;
    Pick(3);
    EXPECT_EQ(Text("Text5") + "|" + Text("Text6") + "|" + Text("Text7"), "Printed name|3-1/2x|11-7/8");
    Pick(23);
    EXPECT_EQ(Text("Text5") + "|" + Text("Text6") + "|" + Text("Text7"), "ACME 1.9E LVL|3-1/2x|11-7/8");
    app.session.load_and_print_flag = 0;
    Pick(3);
    EXPECT_EQ(Text("Text5") + "|" + Text("Text6") + "|" + Text("Text7"), "||");
}

TEST_F(SclFormTest, APickMakesOkCalcTheDefaultButtonAndEmptiesEveryDepth)
{
    app.scl.default_values.product_values[0] = {2800, 285, 2.0f, 750};
    Pick(0);
    // Captions and the default button are put out of place inside Run, as a user's actions would.
    Run([&] {
        for (std::int16_t i = 0; i < 5; ++i) Ctl("LVLbut", i).SetCaption("14");
        Form2().SetDefaultButton(&Ctl("CmdTest"));
    });
    // The same entry again still resets the default button and clears every depth caption.
    Pick(0);
    EXPECT_EQ(Form2().DefaultButton(), &Ctl("CmdEnterValues"));
    for (std::int16_t i = 0; i < 5; ++i) EXPECT_EQ(Ctl("LVLbut", i).Caption(), "");
}

TEST_F(SclFormTest, NoEntryKeepsColumnsAndBoxesAndSaysSo)
{
    app.scl.default_values.product_values[0] = {2800, 285, 2.0f, 750};
    Pick(0);
    Run([&] { Ctl("LVLbut", 2).SetCaption("16"); });
    // The error is queued before the pick because Pick(-1) shows it during the call.
    Expect("Error, not able to load values. form2.combo1");
    Pick(-1);
    EXPECT_EQ(Text("LVLname"), "");
    // No entry empties the maker label but keeps entry 0's columns: caption "2-5/8x", and the
    // fifth button still visible.
    EXPECT_EQ(Ctl("LVLab", 0).Caption(), "2-5/8x");
    EXPECT_TRUE(Ctl("LVLbut", 4).Visible());
    // The depth caption typed after the first pick is cleared even with no entry chosen.
    EXPECT_EQ(Ctl("LVLbut", 2).Caption(), "");
    // The boxes keep entry 0's values of 2800 and 2.0.
    EXPECT_EQ(Text("Text1") + " " + Text("Text4"), "2800 2.0");
}

}  // namespace
}  // namespace kelvorin::testing
