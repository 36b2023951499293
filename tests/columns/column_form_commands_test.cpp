// The column criteria form's way out and its side trips: loading a wood or
// steel column record, "E&xit Columns" from the criteria form and the least
// steel column form, help, notes and the close box.

#include "column_form_fixture.h"
#include "shell/help_form.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

class ColumnCommandsTest : public ColumnFormTest {
protected:
    void SetUp() override
    {
        OpenColumns();
        Fill18({{"ColumnDescription", "Garage post"}, {"cReacText", "4500"}});
        // The selection form's size, grade panel and report the record form
        // reads when it shows, where its design does not hold them yet.
        Run([&] {
            forms::Form& pick = Form("Form10");
            if (!pick.Has("StlColSizeText")) pick.Add(forms::ControlKind::TextBox, "StlColSizeText");
            for (const char* label : {"StlColGrade", "Label19", "Label21", "Label22", "Label23", "Label24", "Label25",
                                      "Label26", "Label27", "Label28", "Label29", "Label30", "Label31", "Label32",
                                      "Label34", "Label35", "Label37", "Label38", "Label39"})
                if (!pick.Has(label)) pick.Add(forms::ControlKind::Label, label);
        });
    }
    // The reader the load menu runs, as a double: it records that it ran
    // and reports the outcome given.
    int reads = 0;
    std::function<bool(state::App&)> Reader(bool loads)
    {
        return [this, loads](state::App& a) {
            ++reads;
            // A good load leaves the record form showing the file's record.
            if (loads) a.printing.wood_column_record_on_form = true;
            return loads;
        };
    }
};

TEST_F(ColumnCommandsTest, AGoodWoodLoadShowsTheRecordWithoutItsWayBack)
{
    app.printing.record_files.open_column_record = Reader(true);
    platform.QueueAnswer(MsgAnswer::No);  // no need to save
    Menu18("MnuLoadWdCol");
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(Showing("Form19"));
    EXPECT_FALSE(Showing("Form18"));
    EXPECT_EQ(Text18("cReacText"), "") << "the new column ran first";
    // A record from a file has no criteria to go back to.
    for (const char* item : {"backmnu", "MnuGoto"}) {
        if (const forms::Control* menu = Form("Form19").Find(item)) {
            EXPECT_FALSE(menu->Enabled()) << item;
        }
    }
}

TEST_F(ColumnCommandsTest, AFailedOrMissingReaderBringsTheCriteriaBack)
{
    app.printing.record_files.open_column_record = Reader(false);
    app.printing.record_files.open_steel_column_record = Reader(false);
    for (const char* menu : {"MnuLoadWdCol", "MnuLdStlCol"}) {
        SCOPED_TRACE(menu);
        platform.QueueAnswer(MsgAnswer::Yes);  // save first: the form keeps its entries
        Menu18(menu);
        EXPECT_TRUE(Showing("Form18"));
        EXPECT_FALSE(Showing("Form19"));
        EXPECT_FALSE(Showing("Form23"));
        EXPECT_EQ(Text18("cReacText"), "4500");
        // Loaded afresh and holding nothing, the record form is not kept for
        // the help's exit to show its design.
        EXPECT_FALSE(app.forms().IsLoaded("Form19"));
        EXPECT_FALSE(app.forms().IsLoaded("Form23"));
    }
    EXPECT_EQ(reads, 2) << "the wood reader and the steel one ran";

    // A record the form already held stays in hand, hidden.
    Run([&] { Form("Form19").Ctl("Label12").SetCaption("Wet service, incised"); });
    platform.QueueAnswer(MsgAnswer::Yes);
    Menu18("MnuLoadWdCol");
    ASSERT_TRUE(app.forms().IsLoaded("Form19"));
    EXPECT_EQ(Form("Form19").Ctl("Label12").Caption(), "Wet service, incised");
    EXPECT_FALSE(Showing("Form19"));

    app.printing.record_files.open_column_record = nullptr;
    platform.QueueAnswer(MsgAnswer::Yes);
    Menu18("MnuLoadWdCol");
    EXPECT_TRUE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form19"));
}

TEST_F(ColumnCommandsTest, TheSteelLoadRunsItsReaderOnceTheRecordFormIsThere)
{
    app.printing.record_files.open_steel_column_record = Reader(true);
    platform.QueueAnswer(MsgAnswer::Yes);
    Menu18("MnuLdStlCol");
    const bool registered = app.forms().Find("Form23") != nullptr;
    EXPECT_EQ(reads, registered ? 1 : 0);
    EXPECT_EQ(Showing("Form18"), !registered);
}

TEST_F(ColumnCommandsTest, ExitColumnsUnloadsEveryColumnFormAndShowsTheCriteria)
{
    for (const char* item : {"MnuExit", "mnucolexit"}) {
        SCOPED_TRACE(item);
        if (!Showing("Form18")) OpenColumns();
        Run([&] {
            Form("Form19");
            Form("Form20");
            Form("Form10");
        });
        app.printing.print_dispatch = state::RecordKind::WoodColumn;
        app.printing.wind_stud_mode = -1;
        Menu18(item);
        for (const char* form : {"Form18", "Form19", "Form20", "Form10"}) EXPECT_FALSE(Loaded(form)) << form;
        EXPECT_TRUE(Showing("Form1"));
        EXPECT_EQ(app.printing.print_dispatch, state::RecordKind::Beam);
        EXPECT_EQ(app.printing.wind_stud_mode, std::string_view(item) == "mnucolexit" ? 0 : -1);
    }
}

TEST_F(ColumnCommandsTest, ExitColumnsLeavesASteelRecordInHand)
{
    app.printing.print_dispatch = state::RecordKind::SteelColumn;
    Menu18("MnuExit");
    EXPECT_EQ(app.printing.print_dispatch, state::RecordKind::SteelColumn);
}

TEST_F(ColumnCommandsTest, TheNextColumnsStartsAfresh)
{
    Run([&] {
        Ctl18("cWetButton").SetValue(static_cast<std::int16_t>(1));
        Ctl18("ImportReaction").SetVisible(true);
        Form("Form1").Ctl("Proj").SetText("Jones Deck");
    });
    Menu18("MnuExit");
    Click("Form1", "MnuColDesign");
    EXPECT_EQ(Text18("ColumnProj"), "Jones Deck");
    EXPECT_EQ(Text18("ColumnDescription"), "");
    EXPECT_EQ(Text18("cReacText"), "");
    EXPECT_EQ(Text18("cDurText"), "1.00");
    EXPECT_EQ(Text18("cModeText"), "1.00");
    EXPECT_EQ(Ctl18("cWetButton").Value(), 0);
    EXPECT_FALSE(Ctl18("ImportReaction").Visible());
    EXPECT_TRUE(Chosen18("TimberButton"));
    EXPECT_TRUE(Chosen18("CSolidButton"));
}

TEST_F(ColumnCommandsTest, TheLeastSteelFormGoesBackOrOut)
{
    Run([&] {
        Form("Form10").Show();
        Form18().Hide();
    });
    forms::user::Click(Form("Form10").Ctl("backmnu"));
    EXPECT_TRUE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form10"));
    EXPECT_EQ(Text18("cReacText"), "4500");

    Run([&] {
        Form("Form10").Show();
        Form18().Hide();
    });
    forms::user::Click(Form("Form10").Ctl("MnuExit"));
    EXPECT_FALSE(Loaded("Form10"));
    EXPECT_FALSE(Loaded("Form18"));
    EXPECT_TRUE(Showing("Form1"));
}

TEST_F(ColumnCommandsTest, HelpHidesTheFormAndItsExitBringsItBack)
{
    Menu18("MnuHelp");
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_FALSE(Showing("Form18"));
    EXPECT_EQ(app.session.help_caller_name, "Form18");
    Run([&] { shell::HelpReturn(app); });
    EXPECT_TRUE(Showing("Form18"));
    EXPECT_EQ(Text18("cReacText"), "4500");
}

TEST_F(ColumnCommandsTest, AddNotesShowsTheNotesBesideTheForm)
{
    Click("Form18", "Command1");
    EXPECT_TRUE(Showing("Form21"));
    EXPECT_TRUE(Showing("Form18"));
}

TEST_F(ColumnCommandsTest, TheCloseBoxAsksTheExitQuestion)
{
    for (forms::Form* form : {&Form18(), &Form("Form10")}) {
        SCOPED_TRACE(form->Name());
        Run([&] { form->Show(); });
        platform.QueueAnswer(MsgAnswer::Cancel);
        forms::user::CloseBox(*form);
        EXPECT_TRUE(Showing(form->Name()));
        EXPECT_FALSE(app.forms().Ended());
    }
    platform.QueueAnswer(MsgAnswer::Ok);
    forms::user::CloseBox(Form18());
    EXPECT_TRUE(app.forms().Ended());
}

}  // namespace
}  // namespace kelvorin::testing
