// The composed lines of the wood column data record, by the column's
// options: the selection line, the sheathing note, the two condition lines
// and the title of the wet use and incising row.

#include <gtest/gtest.h>

#include "columns/wood_column_record_conditions.h"

namespace kelvorin::columns {
namespace {

// One option set with the two texts expected for it; name becomes the instantiated test's suffix
// through the name generator, so each entry's name must be unique and made only of letters, digits
// or underscores.
struct SecondLine {
    const char* name;
    ColumnBuild build;
    bool wet;
    bool incised;
    const char* line;
    const char* wet_row;
};

// The rows show the pattern under test: wet gives "Wet Use", incised alone gives " Incised" with
// its leading blank, and a built-up build adds its lamination note after a comma only when a
// condition precedes it. The row title is "Cm Wet Use" whenever the column is not incised, even
// when it is not wet.
const SecondLine kSecondLines[] = {
    {"SolidDry", ColumnBuild::Solid, false, false, "", "Cm Wet Use"},
    {"SolidWetIncised", ColumnBuild::Solid, true, true, "Wet Use Incised", "Cm Wet, Ci Incised"},
    {"SolidIncised", ColumnBuild::Solid, false, true, " Incised", "Ci Incised"},
    {"NailedIncised", ColumnBuild::Nailed, false, true,
     " Incised, Laminate built-up nailed columns per NDS 15.3.3.1 or per local code.", "Ci Incised"},
    {"NailedWet", ColumnBuild::Nailed, true, false,
     "Wet Use, Laminate built-up nailed columns per NDS 15.3.3.1 or per local code.", "Cm Wet Use"},
    {"BoltedDry", ColumnBuild::Bolted, false, false,
     "Laminate built-up bolted columns per NDS 15.3.4.1 or per local code. Stagger bolt rows.", "Cm Wet Use"},
    {"BoltedWetIncised", ColumnBuild::Bolted, true, true,
     "Wet Use Incised, Laminate built-up bolted columns per NDS 15.3.4.1 or per local code. Stagger bolt rows.",
     "Cm Wet, Ci Incised"},
};

class RecordSecondLine : public ::testing::TestWithParam<SecondLine> {};

TEST_P(RecordSecondLine, WetIncisedAndLaminationNote)
{
    // Only the build and the two condition flags are set; every other field of RecordConditions
    // keeps its default, so these lines depend on no value group or sheathing.
    const SecondLine& c = GetParam();
    RecordConditions conditions;
    conditions.build = c.build;
    conditions.wet = c.wet;
    conditions.incised = c.incised;
    EXPECT_EQ(SecondConditionLine(conditions), c.line);
    EXPECT_EQ(WetUseRowTitle(conditions), c.wet_row);
}

INSTANTIATE_TEST_SUITE_P(Options, RecordSecondLine, ::testing::ValuesIn(kSecondLines),
                         [](const auto& info) { return std::string(info.param.name); });

// A default NdsEdition reads as NDS 2001 here, and the value group picks both the size range and
// the group name that end the line.
TEST(RecordFirstLine, EditionAndValueGroup)
{
    state::NdsEdition nds;
    RecordConditions c;
    EXPECT_EQ(FirstConditionLine(c, nds), "");  // no value group on
    c.group = ValueGroup::BeamsAndStringers;
    EXPECT_EQ(FirstConditionLine(c, nds), " NDS 2001, Using values for 5x + solid sawn, Beams and Stringers.");
    // -1 is the value passed to turn an edition flag on.
    nds.SetFlag(state::Nds::E1997, -1);
    c.group = ValueGroup::DimensionLumber;
    EXPECT_EQ(FirstConditionLine(c, nds), " NDS 1997, Using values for 2x and 4x solid sawn, Dimension Lumber.");
    // The flags are set in ascending order and none is cleared between passes; each pass expects
    // the text of the edition set last.
    for (const auto& [edition, text] : {std::pair{state::Nds::E2001, " NDS 2001"}, std::pair{state::Nds::E2005, " NDS 2005"},
                                        std::pair{state::Nds::E2012, " NDS 2012"}, std::pair{state::Nds::E2015, " NDS 2015"},
                                        std::pair{state::Nds::E2018, " NDS 2018"}, std::pair{state::Nds::E2024, " NDS 2024"}}) {
        nds.SetFlag(edition, -1);
        EXPECT_EQ(EditionText(nds), text);
    }
}

// The size, grade and build text are joined after two leading blanks, and nine blanks separate the
// grade from the column kind; a solid column has no count before its size.
TEST(RecordSelectionLine, NineBlanksBeforeTheColumnKind)
{
    EXPECT_EQ(SelectionLine("(3) 2x", "8", "DF-L #2", ColumnBuild::Nailed),
              "  (3) 2x 8 DF-L #2         Nailed Built-Up Wood Column");
    EXPECT_EQ(SelectionLine("(4) 2x", "6", "SPF #1", ColumnBuild::Bolted),
              "  (4) 2x 6 SPF #1         Bolted Built-Up Wood Column");
    EXPECT_EQ(SelectionLine("6x", "6", "DF-L #1", ColumnBuild::Solid), "  6x 6 DF-L #1         Solid Wood Column");
}

TEST(RecordSheathingNote, OnlyForASheathedBuiltUpColumn)
{
    const std::string first =
        "ATTENTION: This column is required to be laterally stabilzed on at least one face by securing full";
    RecordConditions c;
    // The sheathed flag alone is not enough: the note also needs a built-up build, and its second
    // line names nails or bolts to match that build.
    c.d1_sheathed = true;
    EXPECT_EQ(SheathingNoteFor(c).first, "");  // solid
    c.build = ColumnBuild::Nailed;
    EXPECT_EQ(SheathingNoteFor(c).first, first);
    EXPECT_EQ(SheathingNoteFor(c).second, "height sheathing applied to a side Parallel to the build-up nails.");
    c.build = ColumnBuild::Bolted;
    EXPECT_EQ(SheathingNoteFor(c).second, "height sheathing applied to a side Parallel to the build-up bolts.");
    c.d1_sheathed = false;
    EXPECT_EQ(SheathingNoteFor(c).first, "");
    EXPECT_EQ(SheathingNoteFor(c).second, "");
}

}  // namespace
}  // namespace kelvorin::columns
