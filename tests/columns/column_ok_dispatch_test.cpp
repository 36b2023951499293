// What " OK Calculate" stores and where it sends the column: the wood road
// blanks the pick and the results, runs the sizing search on the stored
// criteria and shows the sizes form; the steel road shows the steel form and
// keeps the wood-only criteria of the last wood column. A fault on the way
// says "Error in Column OK" and keeps what was stored before it.

#include "column_entry_fixture.h"

namespace kelvorin::testing {
namespace {

class ColumnDispatchTest : public ColumnEntryTest {
protected:
    std::vector<std::string> steps;
    state::ColumnInputs seenBySearch;
    columns::WoodColumnSteps Doubles(columns::ColumnCheckEnd searchEnd = columns::ColumnCheckEnd::Completed)
    {
        columns::WoodColumnSteps doubles;
        doubles.reset_pick = [this](state::App&) { steps.push_back("reset pick"); };
        doubles.clear_results = [this](state::App&) { steps.push_back("clear results"); };
        doubles.search = [this, searchEnd](state::App& a) {
            steps.push_back("search");
            seenBySearch = a.column.inputs;
            EXPECT_TRUE(Showing("Form18"));  // the sizes show after the search
            return searchEnd;
        };
        return doubles;
    }
    columns::ColumnCheckEnd PressOkWith(const columns::WoodColumnSteps& doubles)
    {
        columns::ColumnCheckEnd end = columns::ColumnCheckEnd::Failed;
        Run([&] { end = columns::OkCalculateColumn(app, doubles); });
        return end;
    }
};

TEST_F(ColumnDispatchTest, TheButtonReadsOkCalculate)
{
    EXPECT_EQ(Ctl("CmdOK").Caption(), " OK Calculate");
}

TEST_F(ColumnDispatchTest, AWoodColumnIsStoredSearchedAndItsSizesShown)
{
    FillWoodColumn();
    Run([&] {
        Ctl("cReacText").SetText("9250.5");
        Ctl("cHTtext").SetText("12");
        Ctl("cD1text").SetText("10");
        Ctl("cD2text").SetText("8");
        Ctl("cFcText").SetText("1350");
        Ctl("cEtext").SetText("1.6");
        Ctl("cDurText").SetText("1.15");
        Ctl("cModeText").SetText("2.10");
        Ctl("ColSpeciesCombo").SetText("Douglas Fir-Larch #2");
    });
    EXPECT_EQ(PressOkWith(Doubles(columns::ColumnCheckEnd::Failed)), columns::ColumnCheckEnd::Completed);

    EXPECT_EQ(steps, (std::vector<std::string>{"reset pick", "clear results", "search"}));
    const state::ColumnInputs& in = seenBySearch;
    EXPECT_EQ(in.column_p, 9250.5f);
    EXPECT_EQ(in.column_height, 12.0f);
    EXPECT_EQ(in.column_d1, 10.0f);
    EXPECT_EQ(in.column_d2, 8.0f);
    EXPECT_EQ(in.column_fc, 1350.0f);
    EXPECT_EQ(in.column_e, 1.6f);
    EXPECT_EQ(in.column_cd, 1.15f);
    EXPECT_EQ(in.column_ke, 2.1f);
    EXPECT_EQ(in.column_species_text, "Douglas Fir-Larch #2");
    EXPECT_EQ(in.column_stud_grade_flag, 0);
    // A failed or empty search still shows the sizes form.
    EXPECT_TRUE(Showing("Form20"));
    EXPECT_FALSE(Showing("Form18"));
}

TEST_F(ColumnDispatchTest, TheButtonRunsTheProgramsOwnSearchAndShowsTheSizes)
{
    FillWoodColumn();
    PressOk();
    EXPECT_TRUE(Showing("Form20"));
    EXPECT_FALSE(Showing("Form18"));
    EXPECT_EQ(app.column.inputs.column_species_text, "Douglas Fir-Larch #1");
}

TEST_F(ColumnDispatchTest, ASteelColumnKeepsTheWoodOnlyCriteriaOfTheLastWoodColumn)
{
    FillWoodColumn();
    Run([&] {
        Ctl("cDurText").SetText("1.25");
        Ctl("cD2text").SetText("6");
    });
    PressOkWith(Doubles());
    Run([&] {
        Form("Form20").Hide();
        Form("Form18").Show();
    });
    FillSteelColumn();
    steps.clear();
    EXPECT_EQ(PressOkWith(Doubles()), columns::ColumnCheckEnd::Completed);

    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(Showing("Form10"));
    EXPECT_FALSE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form20"));
    const state::ColumnInputs& in = app.column.inputs;
    EXPECT_EQ(in.column_p, 20000.0f);
    EXPECT_EQ(in.column_height, 12.0f);
    EXPECT_EQ(in.column_d1, 12.0f);
    EXPECT_EQ(in.column_fc, 36.0f);  // the preset "36,000" is worth 36 (ksi)
    EXPECT_EQ(in.column_e, 29.0f);
    EXPECT_EQ(in.column_ke, 1.0f);
    EXPECT_EQ(in.column_cd, 1.25f);
    EXPECT_EQ(in.column_d2, 6.0f);
    EXPECT_EQ(in.column_species_text, "Douglas Fir-Larch #1");
}

TEST_F(ColumnDispatchTest, AValueBeyondASingleEndsWithErrorInColumnOk)
{
    FillWoodColumn();
    SetByCode("cReacText", "1e300");
    app.column.inputs.column_stud_grade_flag = 7;
    app.column.inputs.column_p = -7;
    // No title of its own: the program's title.
    ExpectMessage("Error in Column OK");
    EXPECT_EQ(PressOkWith(Doubles()), columns::ColumnCheckEnd::Failed);
    // Stored before the fault: kept; the fault's value and the rest: not.
    EXPECT_EQ(app.column.inputs.column_stud_grade_flag, 0);
    EXPECT_EQ(app.column.inputs.column_p, -7.0f);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form20"));
}

}  // namespace
}  // namespace kelvorin::testing
