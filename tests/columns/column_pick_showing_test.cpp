// Each showing of the wood column selection form lays out its five rows and
// names the column type and value group from the column criteria form.

#include <array>

#include "column_pick_fixture.h"

namespace kelvorin::testing {
namespace {

struct PickLayout {
    const char* name;
    const char* type;   // option of the column type
    const char* group;  // option of the value group
    std::array<const char*, 5> breadths;
    std::array<bool, 5> shown;
    const char* typeText;
    const char* groupText;
};

void PrintTo(const PickLayout& s, std::ostream* out) { *out << s.name; }

const PickLayout kShowings[] = {
    {"Nailed",
     "CNailedButton",
     "FramingButton",
     {"", "(2) 2x", "(3) 2x", "(4) 2x", "(5) 2x"},
     {false, true, true, true, true},
     "Built-up Nailed 2xs",
     "Dimension lumber"},
    {"Bolted",
     "CBoltedButton",
     "FramingButton",
     {"", "(2) 2x", "(3) 2x", "(4) 2x", "(5) 2x"},
     {false, true, true, true, true},
     "Built-up Bolted 2xs",
     "Dimension lumber"},
    {"TwoByOrFourBy",
     "cSolid4xbutton",
     "FramingButton",
     {"2x", "4x", "", "", ""},
     {true, true, false, false, false},
     "2x and 4x Solid Sawn",
     "Dimension lumber"},
    {"PostAndTimber",
     "CSolidButton",
     "TimberButton",
     {"", "", "6x", "8x", "10x"},
     {false, false, true, true, true},
     "6x+ Solid Sawn",
     "Post and Timber"},
    // Beam and stringer values offer no 8x row.
    {"BeamAndStringer",
     "CSolidButton",
     "StringerButton",
     {"", "", "6x", "", "10x"},
     {false, false, true, false, true},
     "6x+ Solid Sawn",
     "Beam and Stringer"},
};

class PickShowing : public ColumnPickTest, public ::testing::WithParamInterface<PickLayout> {};

TEST_P(PickShowing, LaysOutTheRowsOfTheColumnType)
{
    const PickLayout& s = GetParam();
    Option(s.group);
    Option(s.type);
    ShowPick();
    for (std::int16_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Pick("ColWid", i).Caption(), s.breadths[i]) << i;
        EXPECT_EQ(Pick("ColDep", i).Visible(), s.shown[i]) << i;
    }
    EXPECT_EQ(Pick("cLabelType").Caption(), s.typeText);
    EXPECT_EQ(Pick("cLabelvalue").Caption(), s.groupText);
    EXPECT_EQ(Pick("Label6").Caption(),
              "If D1 and D2 do not match your intended orientation to the beam and unbraced length, return to form 1 "
              "and reverse entries for D1 and D2.");
}

INSTANTIATE_TEST_SUITE_P(EachColumnType, PickShowing, ::testing::ValuesIn(kShowings),
                         [](const auto& info) { return info.param.name; });

// The rows follow the criteria form every time the form becomes active; the
// depth captions of the search stay as they are.
TEST_F(ColumnPickTest, EveryActivationFollowsTheColumnType)
{
    Option("TimberButton");
    Option("CSolidButton");
    ShowPick();
    Run([&] { Pick("ColDep", 3).SetCaption("8"); });
    Click("Form20", "backmnu");
    Option("FramingButton");
    Option("CNailedButton");
    Run([&] { Form20().Show(); });
    EXPECT_EQ(Pick("ColWid", 3).Caption(), "(4) 2x");
    EXPECT_FALSE(Pick("ColDep", 0).Visible());
    EXPECT_TRUE(Pick("ColDep", 1).Visible());
    EXPECT_EQ(Pick("ColDep", 3).Caption(), "8");
    EXPECT_EQ(Pick("cLabelType").Caption(), "Built-up Nailed 2xs");
}

}  // namespace
}  // namespace kelvorin::testing
