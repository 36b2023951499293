// The wood column data record on the road: a record read from a file stays
// on the form while it comes back to the front (from help, the report
// header form), until the selection form fills it anew; the menus that
// lead back into the road.

#include <algorithm>

#include "column_record_fixture.h"
#include "files/wood_column_file.h"
#include "platform/scripted_platform.h"

namespace kelvorin::testing {
namespace {

class WoodColumnRecordRoad : public ColumnRecordTest {
protected:
    // A saved record file whose project line and load are these.
    void WriteRecordFile(const std::string& name, const std::string& project, const std::string& load)
    {
        platform::Bytes bytes(1514, ' ');
        bytes[0] = 0x09;  // 777
        bytes[1] = 0x03;
        std::copy(project.begin(), project.end(), bytes.begin() + 2);
        std::copy(load.begin(), load.end(), bytes.begin() + 517);
        ASSERT_TRUE(platform.WriteFile(name, bytes));
    }

    void LoadFromCriteriaMenu(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "The column data you have loaded is text"});
        Click("Form18", "MnuLoadWdCol");
    }

    void LoadFromRecordMenu(const std::string& name)
    {
        platform.QueueFileChoice(name);
        platform.ExpectMessage({MsgAnswer::Ok, "The column data you have loaded is text"});
        Click("Form19", "MnuLoad");
    }
};

TEST_F(WoodColumnRecordRoad, LoadedRecordStaysWhenTheFormComesBack)
{
    HandSetColumn();
    SelectMember();
    WriteRecordFile("old.Col", "Old job", "7500");
    LoadFromRecordMenu("old.Col");
    EXPECT_EQ(Caption("Label3"), "Old job");
    EXPECT_FALSE(Record().Ctl("MnuBack").Enabled());
    EXPECT_FALSE(Record().Ctl("MnuSelect").Enabled());
    // Help and back, the report header form and back: the record stays.
    Click("Form19", "MnuHelp");
    Click("Form12", "mnuHelpexit");
    ASSERT_TRUE(Showing("Form19"));
    Run([&] {
        Form("Form7").Show();
        Form("Form7").Hide();
    });
    EXPECT_EQ(Caption("Label3"), "Old job");
    EXPECT_EQ(Caption("Label15"), "7500");
    EXPECT_EQ(app.printing.wood_column_from_file_flag, -1);
    // "<- &Back" still leads to the selection form, whose "OK  Select
    // Member" fills the record anew.
    Click("Form19", "backmnu");
    EXPECT_TRUE(Showing("Form20"));
    SelectMember();
    EXPECT_EQ(Caption("Label3"), "Smith Residence");
    EXPECT_EQ(Caption("Label15"), "12000");
}

TEST_F(WoodColumnRecordRoad, NewEndsTheLoadedRecord)
{
    HandSetColumn();
    SelectMember();
    WriteRecordFile("old.Col", "Old job", "7500");
    LoadFromRecordMenu("old.Col");
    Click("Form19", "MnuNew");
    EXPECT_TRUE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form19"));
    EXPECT_TRUE(Record().Ctl("MnuBack").Enabled());
    EXPECT_TRUE(Record().Ctl("MnuSelect").Enabled());
    EXPECT_FALSE(app.printing.wood_column_record_on_form);
}

TEST_F(WoodColumnRecordRoad, CancelledLoadStillDisablesTheGotoItems)
{
    HandSetColumn();
    SelectMember();
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "The column could not be loaded."});
    Click("Form19", "MnuLoad");
    EXPECT_FALSE(Record().Ctl("MnuBack").Enabled());
    EXPECT_FALSE(Record().Ctl("MnuSelect").Enabled());
    EXPECT_EQ(Caption("Label3"), "Smith Residence");
    Click("Form19", "backmnu");
    EXPECT_TRUE(Showing("Form20"));
}

TEST_F(WoodColumnRecordRoad, ExitColumnsUnloadsTheColumnFormsAndShowsTheCriteria)
{
    HandSetColumn();
    SelectMember();
    app.printing.print_dispatch = state::RecordKind::WoodColumn;
    Click("Form19", "MnuExit");
    EXPECT_TRUE(Showing("Form1"));
    for (const char* form : {"Form18", "Form19", "Form20", "Form10", "Form23"}) EXPECT_FALSE(Loaded(form)) << form;
    EXPECT_EQ(app.printing.print_dispatch, state::RecordKind::Beam);
}

TEST_F(WoodColumnRecordRoad, PrintAndSaveHandTheWoodRecordToTheReportHeaderForm)
{
    HandSetColumn();
    SelectMember();
    for (const char* command : {"Command3D1", "MnuPrint", "MnuSave"}) {
        app.printing.print_dispatch = state::RecordKind::Beam;
        Click("Form19", command);
        EXPECT_TRUE(Showing("Form7")) << command;
        EXPECT_TRUE(Showing("Form19")) << command;
        EXPECT_EQ(app.printing.print_dispatch, state::RecordKind::WoodColumn) << command;
        Run([&] { Form("Form7").Hide(); });
    }
}

TEST_F(WoodColumnRecordRoad, GotoItems)
{
    HandSetColumn();
    SelectMember();
    Click("Form19", "MnuBack");
    EXPECT_TRUE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form19"));
    SelectMember();
    Click("Form19", "MnuSelect");
    EXPECT_TRUE(Showing("Form20"));
    EXPECT_FALSE(Showing("Form19"));
}

// "Load Wood Column..." of the column criteria form with the real reader:
// the record shows without its ways back, and comes back as it was from
// the report header form.
TEST_F(WoodColumnRecordRoad, LoadFromTheCriteriaFormShowsTheFileRecord)
{
    WriteRecordFile("old.Col", "Old job", "7500");
    Run([&] { Form("Form18").Show(); });
    platform.QueueAnswer(MsgAnswer::No);  // no need to save first
    LoadFromCriteriaMenu("old.Col");
    ASSERT_TRUE(Showing("Form19"));
    EXPECT_FALSE(Showing("Form18"));
    EXPECT_FALSE(Record().Ctl("backmnu").Enabled());
    EXPECT_FALSE(Record().Ctl("MnuGoto").Enabled());
    Click("Form19", "MnuPrint");
    Run([&] { Form("Form7").Hide(); });
    EXPECT_EQ(Caption("Label3"), "Old job");
    EXPECT_EQ(Caption("Label15"), "7500");
}

// "Print" hands the record to the report header form, which prints it
// label by label with its own header lines; back on the form, the record
// keeps the preparer and date lines the print wrote.
TEST_F(WoodColumnRecordRoad, PrintWritesTheHeaderAndPrintsTheLabels)
{
    HandSetColumn();
    SelectMember();
    Click("Form19", "Command3D1");
    ASSERT_TRUE(Showing("Form7"));
    Run([&] { Form("Form7").Ctl("Initialbox").SetText("JS"); });
    platform.scriptedPrinter().SetPrinters({"Office"}, "Office");
    platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
    Click("Form7", "CmdPrint");
    const std::vector<std::string> printed = platform.scriptedPrinter().PrintedTexts();
    const auto has = [&](const std::string& text) { return std::find(printed.begin(), printed.end(), text) != printed.end(); };
    EXPECT_TRUE(has("  6x 6 DF-L #1         Solid Wood Column"));
    EXPECT_TRUE(has("12000"));
    EXPECT_TRUE(has("Prepared by: JS"));
    EXPECT_FALSE(has("Print"));  // the button is not part of the page
    ASSERT_TRUE(Showing("Form19"));
    EXPECT_EQ(Caption("Label6"), "Prepared by: JS");
    EXPECT_EQ(Caption("Label15"), "12000");
}

}  // namespace
}  // namespace kelvorin::testing
