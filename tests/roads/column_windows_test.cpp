// The column windows acted on after what they were filled from has
// changed: the criteria changed and calculated again behind a selection
// form's report, a record filled again after the column criteria moved on.
// Whatever the order, a window shows the column it was made for, or nothing
// of a column.

#include <ostream>
#include <string>
#include <vector>

#include "column_road_fixture.h"

namespace kelvorin::testing {
namespace {

class ColumnWindows : public ColumnRoadFixture {
protected:
    std::string FactorTitles() { return Caption("Form20", "Label34") + " / " + Caption("Form20", "Label36"); }
    std::string FactorValues() { return Caption("Form20", "Label35") + " / " + Caption("Form20", "Label37"); }
};

// Incised, a size picked: the boxes hold the incising factors under "CiE"
// and "CiFc". Back on the criteria form "Wet" is ticked as well and the
// column calculated again: the emptied boxes now stand for the products of
// both factors, "CmCiE" and "CmCiFc", before any size is picked.
TEST_F(ColumnWindows, EmptiedFactorBoxesTakeTheTitlesOfTheCriteriaNowCalculated)
{
    OpenColumns();
    EnterColumn(Column::Wood, {.incised = true});
    PickWoodColumn();
    ASSERT_EQ(FactorTitles(), "CiE / CiFc");
    ASSERT_NE(FactorValues(), " / ");

    Click("Form20", "backmnu");
    Click("Form18", "cWetButton");
    Click("Form18", "CmdOK");
    ASSERT_TRUE(Showing("Form20"));
    EXPECT_EQ(FactorValues(), " / ") << "a new calculation empties the report";
    EXPECT_EQ(FactorTitles(), "CmCiE / CmCiFc");

    // Neither, once more: the wet service factors' own titles.
    Click("Form20", "backmnu");
    Click("Form18", "cWetButton");
    Click("Form18", "ColIncised");
    Click("Form18", "CmdOK");
    EXPECT_EQ(FactorTitles(), "Wet CmE / Wet CmFc");
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// The default settings form, opened before the column road, is left open
// on it: its edition options take effect at once. A report made under NDS
// 2018 goes to its record after NDS 1997 was chosen there: the record
// states the edition its figures were worked out under.
TEST_F(ColumnWindows, ARecordStatesTheEditionOfItsReport)
{
    Click("Form1", "mnudefaultSet");
    ASSERT_TRUE(Showing("Form13"));
    app().nds.SetFlag(state::Nds::E2018, -1);
    Click("Form1", "MnuColDesign");
    EnterColumn(Column::Wood);
    const ColumnShown shown = PickWoodColumn();
    Click("Form13", "OptionNDS97");
    ASSERT_EQ(app().nds.Current(), state::Nds::E1997);

    SelectColumn(Column::Wood);
    ASSERT_TRUE(Showing("Form19"));
    EXPECT_EQ(Caption("Form19", "Label59").rfind(" NDS 2018,", 0), 0u) << Caption("Form19", "Label59");
    EXPECT_EQ(Caption("Form19", "Label50"), shown.allowed) << "Fc' of the report";
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

// What the column road does while help stands over a column record: the
// settings form, left open, saves the defaults, which brings the criteria
// form back; "&Columns" there, and the column criteria form changed.
enum class MeanWhile { WetTicked, SteelCalculated, WoodCalculatedAgain, HeightTyped };

struct HelpRow {
    const char* name;
    Column kind;
    MeanWhile meanwhile;
};

void PrintTo(const HelpRow& row, std::ostream* os) { *os << row.name; }

class HelpOverAColumnRecord : public ColumnWindows, public ::testing::WithParamInterface<HelpRow> {
protected:
    void SetUp() override
    {
        ColumnWindows::SetUp();
        Click("Form1", "mnudefaultSet");
        OpenColumns();
    }
    // The record's captions that state the column.
    std::vector<std::string> Stated(Column kind)
    {
        const char* record = FormsOf(kind).record;
        std::vector<std::string> labels =
            kind == Column::Wood
                ? std::vector<std::string>{"Label10", "Label15", "Label17", "Label19", "Label23", "Label36", "Label38",
                                           "Label50", "Label58", "Label59", "Label69", "Label70", "Label12"}
                : std::vector<std::string>{"Label10", "Label15", "Label17", "Label19", "Label23", "Label36",
                                           "Label50", "Label38", "Label29"};
        std::vector<std::string> captions;
        for (const std::string& label : labels) captions.push_back(label + " " + Caption(record, label));
        return captions;
    }
    void DoMeanwhile(MeanWhile meanwhile)
    {
        switch (meanwhile) {
            case MeanWhile::WetTicked:
                Click("Form18", "cWetButton");
                return Enter("Form18", "cReacText", "30000");
            case MeanWhile::SteelCalculated:
                Click("Form18", "SteelButton");
                Enter("Form18", "cReacText", "4000");
                Enter("Form18", "cD1text", "8");
                Enter("Form18", "cHTtext", "8");
                Click("Form18", "CmdOK");
                return;
            case MeanWhile::WoodCalculatedAgain:
                Enter("Form18", "cReacText", "30000");
                Click("Form18", "CmdOK");
                return;
            case MeanWhile::HeightTyped:
                Enter("Form18", "cHTtext", "20");
                return Enter("Form18", "cModeText", "2.10");
        }
    }
};

// "E&xit Help" shows the record again: it states the column it was made
// for, never its report's figures beside another column's load, options
// or heights, nor a report emptied by a new calculation.
TEST_P(HelpOverAColumnRecord, TheRecordStillStatesItsColumn)
{
    const HelpRow& row = GetParam();
    const char* record = FormsOf(row.kind).record;
    WalkColumn(row.kind, {.incised = row.kind == Column::Wood});
    ASSERT_TRUE(Showing(record));
    const std::vector<std::string> stated = Stated(row.kind);
    Click(record, "MnuHelp");
    Expect("Your default settings were recorded and are ready for use.");
    Click("Form13", "CmdSave");
    ASSERT_TRUE(Showing("Form1")) << "the save brings the criteria form back";
    OpenColumns();
    ASSERT_TRUE(Showing("Form18"));
    DoMeanwhile(row.meanwhile);

    Click("Form12", "mnuHelpexit");

    ASSERT_TRUE(Showing(record));
    EXPECT_EQ(Stated(row.kind), stated);
    EXPECT_FALSE(app().forms().Ended());
    EXPECT_EQ(Failures(), std::vector<std::string>{}) << "messages nobody expected";
}

INSTANTIATE_TEST_SUITE_P(
    EachChange, HelpOverAColumnRecord,
    ::testing::Values(HelpRow{"WoodThenWetTicked", Column::Wood, MeanWhile::WetTicked},
                      HelpRow{"WoodThenSteelCalculated", Column::Wood, MeanWhile::SteelCalculated},
                      HelpRow{"WoodThenCalculatedAgain", Column::Wood, MeanWhile::WoodCalculatedAgain},
                      HelpRow{"SteelThenHeightTyped", Column::Steel, MeanWhile::HeightTyped}),
    [](const ::testing::TestParamInfo<HelpRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing

