// Where the wood column selection form leads: the data record, back to the
// criteria, a new column, help, notes, and out of the column road.

#include "column_pick_fixture.h"

namespace kelvorin::testing {
namespace {

// The report stays on the hidden form for the record to copy and for the
// user to come back to.
TEST_F(ColumnPickTest, TheRecordButtonAndMenuShowTheRecordAndKeepThePick)
{
    app.column.inputs.column_p = 12000;  // a record without a load goes back to the criteria
    for (const char* command : {"CmdColReportOK", "MnuColData"}) {
        ShowPick();
        TypePick("6x", "6", "DF-L #1");
        FillReportWith("1");
        MakeRecordReachable();
        Click("Form20", command);
        EXPECT_TRUE(Showing("Form19")) << command;
        EXPECT_FALSE(Showing("Form20")) << command;
        EXPECT_EQ(Pick("D1selected").Text(), "6x");
        EXPECT_EQ(ReportCaptions().front(), "1");
    }
}

// The record form becomes active while the pick is still on the screen: so
// it knows the road fills it anew rather than keeping a record from a file.
TEST_F(ColumnPickTest, TheRecordShowsBeforeThePickHides)
{
    ShowPick();
    MakeRecordReachable();
    forms::Form& record = Form("Form19");
    bool pickShowing = false;
    const forms::FormHandler activate = record.on_activate;
    record.on_activate = [&](forms::Form& f) {
        pickShowing = Form20().Visible();
        if (activate) activate(f);
    };
    Click("Form20", "CmdColReportOK");
    EXPECT_TRUE(pickShowing);
}

TEST_F(ColumnPickTest, BackAndTheCriteriaMenuShowTheCriteria)
{
    for (const char* command : {"backmnu", "MnuCriteria"}) {
        ShowPick();
        TypePick("6x", "6", "DF-L #1");
        Click("Form20", command);
        EXPECT_TRUE(Showing("Form18")) << command;
        EXPECT_FALSE(Showing("Form20")) << command;
        EXPECT_EQ(Pick("D2selected").Text(), "6");
    }
}

TEST_F(ColumnPickTest, NewColumnShowsTheCriteria)
{
    ShowPick();
    Click("Form20", "MnuNew");
    EXPECT_TRUE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form20"));
}

TEST_F(ColumnPickTest, HelpHidesThePickAndComesBackToIt)
{
    ShowPick();
    Click("Form20", "MnuHelp");
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_FALSE(Showing("Form20"));
    Click("Form12", "MnuExit");
    EXPECT_TRUE(Showing("Form20"));
}

TEST_F(ColumnPickTest, AddNotesOpensTheNotesOverThePick)
{
    ShowPick();
    Click("Form20", "Command2");
    EXPECT_TRUE(Showing("Form21"));
    EXPECT_TRUE(Showing("Form20"));
}

// Leaving the road unloads every column form, so the next pick starts
// blank, and a wood record in the report header form's hand is let go.
TEST_F(ColumnPickTest, ExitColumnsUnloadsTheColumnFormsAndShowsTheCriteriaForm)
{
    Run([&] { Form("Form18").Show(); });
    ShowPick();
    TypePick("6x", "6", "DF-L #1");
    app.printing.print_dispatch = state::RecordKind::WoodColumn;
    Click("Form20", "MnuExit");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Loaded("Form18"));
    EXPECT_FALSE(Loaded("Form20"));
    EXPECT_EQ(app.printing.print_dispatch, state::RecordKind::Beam);
    EXPECT_EQ(Pick("D1selected").Text(), "");
    EXPECT_FALSE(RecordReachable());
}

TEST_F(ColumnPickTest, TheCloseBoxAsksAndCancelKeepsTheForm)
{
    ShowPick();
    platform.ExpectMessage({platform::MsgAnswer::Cancel, std::string("Do you wish to exit Kelvorin?")});
    forms::user::CloseBox(Form20());
    EXPECT_TRUE(Showing("Form20"));
}

}  // namespace
}  // namespace kelvorin::testing
