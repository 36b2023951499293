// Choosing the steel family from the criteria form's steel type options,
// filling its rows, reading cells and finding a shape by its name.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numbers/checked_math.h"
#include "shell/app_fixture.h"
#include "steel/shape_table.h"

namespace kelvorin::testing {
namespace {

using state::SteelCell;
using steel::SteelFamily;

// The seven steel type option controls on Form1, by name. Choose writes to every one of them, and
// ASecondFillChangesNoCell fills the families in this order.
const std::vector<std::string> kOptions{"WFbutton", "SFbutton", "CFbutton", "TUbutton",
                                        "PLbutton", "DblPLbutton", "MCbutton"};

// The first row of each family, as its first name cell shows whether the
// family was written.
struct FamilyStart { std::string option; int row; };
// WrittenFamilies walks this list in order, so each expected list of written options must follow
// the same order, as the plate cases {"PLbutton", "DblPLbutton"} do. These rows are the first rows
// RowsOf gives.
const std::vector<FamilyStart> kStarts{{"WFbutton", 0},   {"SFbutton", 154},    {"CFbutton", 185},
                                       {"TUbutton", 214}, {"PLbutton", 324},    {"DblPLbutton", 378},
                                       {"MCbutton", 432}};

class ShapeTableTest : public AppTest {
protected:
    // Sets all seven controls, true only where the name equals option. A name that matches none of
    // them, such as the empty string ChooseNone passes, leaves all seven false.
    void Choose(std::string_view option)
    {
        Run([&] {
            for (const std::string& other : kOptions) Form("Form1").Ctl(other).SetValue(other == option);
        });
    }
    void ChooseNone() { Choose(""); }
    void Fill() { steel::ChooseAndFillFamily(app); }
    // The rows recorded by the last fill; a fresh app reports {0, 0}.
    std::pair<int, int> Range() const { return {app.steel.family_first_row, app.steel.family_last_row}; }
    // Only column 0 is checked, and a text or a number there counts as written.
    bool Written(int row) const { return app.steel_table.cells[row][0].kind != SteelCell::Kind::Empty; }
    std::vector<std::string> WrittenFamilies() const
    {
        std::vector<std::string> written;
        for (const FamilyStart& start : kStarts) {
            if (Written(start.row)) written.push_back(start.option);
        }
        return written;
    }
    // Gives the matching row, or std::nullopt; the tests below show that only rows of the recorded
    // range are searched.
    std::optional<std::int16_t> Find(std::string_view name) { return steel::FindShape(app, name); }
};

// A fresh app has no written cell and the range {0, 0}. Even so, Find misses the first wide-flange
// name, because row 0 holds nothing yet.
TEST_F(ShapeTableTest, StartsEmptyWithTheRowsZeroToZero)
{
    for (const auto& row : app.steel_table.cells) {
        for (const SteelCell& cell : row) ASSERT_EQ(cell.kind, SteelCell::Kind::Empty);
    }
    EXPECT_EQ(Range(), (std::pair{0, 0}));
    EXPECT_EQ(Find("W 6x 9"), std::nullopt);
}

struct FamilyCase {
    std::string option;
    SteelFamily family;
    std::pair<int, int> rows;
    std::vector<std::string> written;
};

class FamilyChoice : public ShapeTableTest, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(FamilyChoice, RecordsTheRowsAndWritesOnlyTheChosenFamily)
{
    const FamilyCase& c = GetParam();
    Choose(c.option);
    EXPECT_EQ(steel::ChosenFamily(app), c.family);
    Fill();
    EXPECT_EQ(Range(), c.rows);
    // Only the chosen family's first row is written, except that plate and double plate are
    // written together, which both plate cases expect.
    EXPECT_EQ(WrittenFamilies(), c.written);
    // The recorded first and last rows must themselves hold written names.
    EXPECT_TRUE(Written(c.rows.first));
    EXPECT_TRUE(Written(c.rows.second));
}

INSTANTIATE_TEST_SUITE_P(
    SteelTypes, FamilyChoice,
    ::testing::Values(
        FamilyCase{"WFbutton", SteelFamily::WideFlange, {0, 153}, {"WFbutton"}},
        FamilyCase{"SFbutton", SteelFamily::Standard, {154, 184}, {"SFbutton"}},
        FamilyCase{"CFbutton", SteelFamily::Channel, {185, 213}, {"CFbutton"}},
        FamilyCase{"TUbutton", SteelFamily::Tube, {214, 323}, {"TUbutton"}},
        FamilyCase{"PLbutton", SteelFamily::Plate, {324, 377}, {"PLbutton", "DblPLbutton"}},
        FamilyCase{"DblPLbutton", SteelFamily::DoublePlate, {378, 431}, {"PLbutton", "DblPLbutton"}},
        FamilyCase{"MCbutton", SteelFamily::MiscChannel, {432, 467}, {"MCbutton"}}),
    [](const auto& info) { return info.param.option; });

// With no option chosen, ChosenFamily is std::nullopt. Fill still writes the tube rows, yet leaves
// the recorded range untouched.
TEST_F(ShapeTableTest, WithNoTypeChosenKeepsTheRowsAndFillsTheTubes)
{
    ChooseNone();
    EXPECT_EQ(steel::ChosenFamily(app), std::nullopt);
    Fill();
    EXPECT_EQ(Range(), (std::pair{0, 0}));
    EXPECT_EQ(WrittenFamilies(), std::vector<std::string>{"TUbutton"});

    // After a channel fill, a fill with nothing chosen keeps the range 185 to 213, so Find still
    // searches the channels and finds "C 7x 9.8" at 197.
    Choose("CFbutton");
    Fill();
    ChooseNone();
    Fill();
    EXPECT_EQ(Range(), (std::pair{185, 213}));
    EXPECT_EQ(Find("C 7x 9.8"), 197);
}

// The wide-flange rows stay written after the channel fill, as row 32 shows, but Find searches
// only the new range 185 to 213.
TEST_F(ShapeTableTest, AnotherFamilyKeepsEarlierRowsButNoLongerFindsThem)
{
    Choose("WFbutton");
    Fill();
    Choose("CFbutton");
    Fill();
    EXPECT_EQ(app.steel_table.cells[32][0].text, "W 12x 30");
    EXPECT_EQ(Find("W 12x 30"), std::nullopt);
    EXPECT_EQ(Find("C 7x 9.8"), 197);
}

// Fills every family twice. The second pass must leave the kind, text and number of all kSteelRows
// by kSteelColumns cells exactly as the first pass left them.
TEST_F(ShapeTableTest, ASecondFillChangesNoCell)
{
    for (const std::string& option : kOptions) {
        Choose(option);
        Fill();
    }
    const state::SteelShapeTable before = app.steel_table;
    for (const std::string& option : kOptions) {
        Choose(option);
        Fill();
    }
    for (int row = 0; row < state::kSteelRows; ++row) {
        for (int column = 0; column < state::kSteelColumns; ++column) {
            const SteelCell& a = before.cells[row][column];
            const SteelCell& b = app.steel_table.cells[row][column];
            // ASSERT stops at the first differing cell and reports its row and column.
            ASSERT_TRUE(a.kind == b.kind && a.text == b.text && a.number == b.number)
                << "row " << row << " column " << column;
        }
    }
}

struct LookupCase {
    std::string label;
    std::string option;
    std::string name;
    std::optional<std::int16_t> row;
};

class Lookup : public ShapeTableTest, public ::testing::WithParamInterface<LookupCase> {};

// Find compares the whole name exactly. Letter case, every blank and the chosen family all matter,
// as the cases below show with names that differ by one blank or belong to another family.
TEST_P(Lookup, FindsTheExactNameInTheChosenFamilyOnly)
{
    Choose(GetParam().option);
    Fill();
    EXPECT_EQ(Find(GetParam().name), GetParam().row);
}

// The double-plate range holds a row with no name, yet an empty name is still not found there. The
// tube placeholder "xx" at 266 is found like any other name, but only while the tubes are chosen.
INSTANTIATE_TEST_SUITE_P(
    Names, Lookup,
    ::testing::Values(
        LookupCase{"FirstWideFlange", "WFbutton", "W 6x 9", 0},
        LookupCase{"WideFlange", "WFbutton", "W 12x 30", 32},
        LookupCase{"LastWideFlange", "WFbutton", "W 4x 13", 153},
        LookupCase{"EmptyName", "WFbutton", "", std::nullopt},
        LookupCase{"EmptyNameBesideTheEmptyPlateRow", "DblPLbutton", "", std::nullopt},
        LookupCase{"LowerCase", "WFbutton", "w 12x 30", std::nullopt},
        LookupCase{"TrailingBlank", "WFbutton", "W 12x 30 ", std::nullopt},
        LookupCase{"LeadingBlank", "WFbutton", " W 12x 30", std::nullopt},
        LookupCase{"TwoBlanksAfterX", "WFbutton", "W 12x  30", std::nullopt},
        LookupCase{"NoBlankAfterX", "WFbutton", "W 12x30", std::nullopt},
        LookupCase{"OtherFamilysName", "WFbutton", "S 8x 18.4", std::nullopt},
        LookupCase{"Standard", "SFbutton", "S 8x 18.4", 164},
        LookupCase{"Channel", "CFbutton", "C 7x 9.8", 197},
        LookupCase{"NoChannelC8x8_5", "CFbutton", "C 8x 8.5", std::nullopt},
        LookupCase{"MiscChannel", "MCbutton", "MC 8x 18.7", 444},
        LookupCase{"NoMiscChannel8x18_75", "MCbutton", "MC 8x 18.75", std::nullopt},
        LookupCase{"Tube", "TUbutton", "T 8x 6x 1/4", 255},
        LookupCase{"Placeholder", "TUbutton", "xx", 266},
        LookupCase{"PlaceholderElsewhere", "WFbutton", "xx", std::nullopt},
        LookupCase{"TubeNotInTable", "TUbutton", "T 10x 5x 1/2", std::nullopt},
        LookupCase{"Plate", "PLbutton", "PL 9x 5/8", 345},
        LookupCase{"PlateBlankBeforeX", "PLbutton", "PL 9 x 5/8", std::nullopt},
        LookupCase{"DoublePlateAmongSingles", "PLbutton", "(2) PL 9x 5/8", std::nullopt},
        LookupCase{"DoublePlate", "DblPLbutton", "(2) PL 9x 5/8", 399},
        LookupCase{"NoDouble13_5x3_4", "DblPLbutton", "(2) PL 13-1/2x 3/4", std::nullopt}),
    [](const auto& info) { return info.param.label; });

TEST_F(ShapeTableTest, FindsTheFirstOfTwoEqualNames)
{
    // Names are unique in every family; a table that repeats one still
    // answers with the first row.
    Choose("SFbutton");
    Fill();
    // Overwrites only the name cell of row 170 with row 180's, so both rows of the standard range
    // now hold "S 24x 80".
    app.steel_table.cells[170][0] = app.steel_table.cells[180][0];
    EXPECT_EQ(Find("S 24x 80"), 170);
}

TEST_F(ShapeTableTest, ReadsCellsAsSinglesAndTexts)
{
    Choose("WFbutton");
    Fill();
    const auto& table = app.steel_table;
    // Compared with float literals, so each result must equal the single-precision value exactly.
    EXPECT_EQ(steel::CellNumber(table, 32, state::kShapeDepth), 12.34f);
    EXPECT_EQ(steel::CellNumber(table, 0, state::kFilletDistance), 0.5625f);
    EXPECT_EQ(steel::CellNumber(table, 200, state::kShapeDepth), 0.0f);  // empty
    EXPECT_THROW(steel::CellNumber(table, 32, state::kShapeName), numbers::ArithmeticError);
    EXPECT_THROW(steel::CellNumber(table, 32, state::kShapeDepthText), numbers::ArithmeticError);

    EXPECT_EQ(steel::CellText(table, 32, state::kShapeName), "W 12x 30");
    EXPECT_EQ(steel::CellText(table, 32, state::kBreadthText), "6-1/2");
    EXPECT_EQ(steel::CellText(table, 32, state::kShapeDepth), "12.34");
    EXPECT_EQ(steel::CellText(table, 152, state::kMomentOfInertia), "15000");
    EXPECT_EQ(steel::CellText(table, 0, state::kFilletDistance), "0.5625");
    EXPECT_EQ(steel::CellText(table, 200, state::kShapeName), "");
}

// These fixed ranges are the same ones Fill records for each family in FamilyChoice.
TEST(SteelFamilies, HoldTheirFixedRows)
{
    struct Rows { SteelFamily family; int first, last; };
    for (const Rows& r : {Rows{SteelFamily::WideFlange, 0, 153}, Rows{SteelFamily::Standard, 154, 184},
                          Rows{SteelFamily::Channel, 185, 213}, Rows{SteelFamily::Tube, 214, 323},
                          Rows{SteelFamily::Plate, 324, 377}, Rows{SteelFamily::DoublePlate, 378, 431},
                          Rows{SteelFamily::MiscChannel, 432, 467}}) {
        EXPECT_EQ(steel::RowsOf(r.family).first, r.first);
        EXPECT_EQ(steel::RowsOf(r.family).last, r.last);
    }
}

}  // namespace
}  // namespace kelvorin::testing
