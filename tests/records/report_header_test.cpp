// The report header form's activation and commands, the printout font
// form, and the data record form's menus.

#include "record_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

// Header() fetches the header form, Form7, by name on each call, and HeaderText() reads one of its
// boxes, so each check sees the box as it stands after the last action.
class ReportHeaderTest : public RecordTest {
protected:
    forms::Form& Header() { return Form("Form7"); }
    const std::string& HeaderText(std::string_view box) { return Header().Ctl(box).Text(); }
};

// Command1 on the record form opens the header for a calculated beam. It fills Heading1 from the
// default heading, Text1 and Text3 from the criteria form's Proj and ID boxes, and Datebox from
// the clock. Later activations must leave edits alone.
TEST_F(ReportHeaderTest, ACalculatedBeamFillsTheBoxesOnceAndEditsSurviveTheNotesForm)
{
    app.report.default_heading1 = "ACME";
    Box("Proj", "Smith");
    Box("ID", "B-1");
    // Datebox shows this clock as month, two-digit day and two-digit year.
    platform.SetNow({2025, 3, 5, 10, 0, 0});
    ShowRecord();
    Click("Form6", "Command1");
    EXPECT_EQ(HeaderText("Heading1"), "ACME");
    EXPECT_EQ(HeaderText("Text1"), "Smith");
    EXPECT_EQ(HeaderText("Text3"), "B-1");
    EXPECT_EQ(HeaderText("Datebox"), "3/05/25");
    EXPECT_EQ(Header().Ctl("Label9").Caption(), "Beam ID");
    // A calculated beam has the load diagram ticked, unlike a beam read from a file.
    EXPECT_NE(Header().Ctl("LoadDiagram").Value(), 0);
    EXPECT_EQ(Header().Ctl("CurrentFontLabel").Caption(), "Arial");

    Run([&] {
        Header().Ctl("Heading1").SetText("Edited heading");
        Header().Ctl("Text1").SetText("Jones");
    });
    // Opening the notes form copies the edited Text1 back into the criteria form's Proj box.
    Click("Form7", "Command2");  // " &Add Notes"
    EXPECT_EQ(Criteria().Ctl("Proj").Text(), "Jones");
    Run([&] { Form("Form21").Hide(); });
    // Showing the header again would overwrite both edits if its activation refilled the boxes.
    Run([&] { Header().Show(); });
    EXPECT_EQ(HeaderText("Heading1"), "Edited heading");
    EXPECT_EQ(HeaderText("Text1"), "Jones");
}

// A record read from a file with no report shown gives the header its description and ID from the
// record form's Label2 and Label3 captions. Its load diagram is unticked and disabled but, unlike
// a stud record's, still visible.
TEST_F(ReportHeaderTest, ABeamFromAFileTakesItsLabelsAndNoDiagram)
{
    app.session.data_record_from_file_flag = -1;
    app.session.report_shown_flag = 0;
    Run([&] {
        Record().Ctl("Label1").SetCaption("Smith");
        Record().Ctl("Label2").SetCaption("Garage header");  // the saved description
        Record().Ctl("Label3").SetCaption("B-7");            // the saved ID
        Record().Show();
    });
    Click("Form6", "MnuPrint");
    EXPECT_EQ(HeaderText("Text2"), "Garage header");
    EXPECT_EQ(HeaderText("Text3"), "B-7");
    const forms::Control& diagram = Header().Ctl("LoadDiagram");
    EXPECT_EQ(diagram.Value(), 0);
    EXPECT_FALSE(diagram.Enabled());
    EXPECT_TRUE(diagram.Visible());
}

// A chosen font settles only when the printer's list holds it with the same case. 'courier new'
// and the empty name fall back to the default, which is written to both the stored setting and the
// header's font label.
TEST_F(ReportHeaderTest, PrintoutFontMustBeOfferedExactly)
{
    platform.scriptedPrinter().SetFonts({"Arial", "Courier New"});
    struct Case {
        const char* chosen;
        const char* settled;
    };
    const Case cases[] = {{"Courier New", "Courier New"}, {"courier new", "Arial"}, {"", "Arial"}};
    for (const Case& c : cases) {
        app.report.print_font_name = c.chosen;
        // The criteria form is shown in between, so each case's showing of the header is a fresh
        // activation.
        Run([&] { Criteria().Show(); });
        Run([&] { Header().Show(); });
        EXPECT_EQ(app.report.print_font_name, c.settled);
        EXPECT_EQ(Header().Ctl("CurrentFontLabel").Caption(), c.settled);
    }
    platform.scriptedPrinter().SetFonts({});
    app.report.print_font_name = "Courier New";
    Run([&] { Criteria().Show(); });
    Run([&] { Header().Show(); });  // no font list, no message
    EXPECT_EQ(app.report.print_font_name, "Arial");
}

// In Load and Print the header form shows and the record form stays hidden. The header's Command3
// clears the flag, hides the header, unloads the record form and brings the criteria form back.
TEST_F(ReportHeaderTest, CloseInLoadAndPrintReturnsThroughTheRecordToTheCriteria)
{
    // In Load and Print the record's fill hands the record over, hidden.
    app.session.load_and_print_flag = -1;
    ShowRecord();
    ASSERT_TRUE(Showing("Form7"));
    ASSERT_FALSE(Showing("Form6"));
    Click("Form7", "Command3");
    EXPECT_EQ(app.session.load_and_print_flag, 0);
    EXPECT_EQ(app.printing.load_and_print_return_flag, 0);  // the record's fill took it
    EXPECT_FALSE(Showing("Form7"));
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Loaded("Form6"));
}

// CmdClear empties both headings and the initials box but leaves the date box as it was.
TEST_F(ReportHeaderTest, ClearEmptiesHeadingsAndInitials)
{
    Run([&] {
        Header().Show();
        Header().Ctl("Heading1").SetText("A");
        Header().Ctl("Heading2").SetText("B");
        Header().Ctl("Initialbox").SetText("JQ");
        Header().Ctl("Datebox").SetText("1/01/25");
    });
    Click("Form7", "CmdClear");
    EXPECT_EQ(HeaderText("Heading1"), "");
    EXPECT_EQ(HeaderText("Heading2"), "");
    EXPECT_EQ(HeaderText("Initialbox"), "");
    EXPECT_EQ(HeaderText("Datebox"), "1/01/25");
}

// A stud record disables both save commands, captions the ID for a column and hides the load
// diagram.
TEST_F(ReportHeaderTest, SavingAStudRecordIsRefused)
{
    app.printing.print_dispatch = state::RecordKind::Stud;
    Run([&] { Header().Show(); });
    EXPECT_FALSE(Header().Ctl("Command1").Enabled());
    EXPECT_FALSE(Header().Ctl("MnuSaveRec").Enabled());
    EXPECT_EQ(Header().Ctl("Label9").Caption(), "Column ID");
    EXPECT_FALSE(Header().Ctl("LoadDiagram").Visible());
}

// The writer stub counts calls and reports success, so the writes of each save command can be
// counted.
TEST_F(ReportHeaderTest, SaveButtonCopiesTheHeaderCallsTheWriterThenAsks)
{
    int written = 0;
    app.printing.record_files.save_data_record = [&](state::App&) {
        ++written;
        return true;
    };
    ShowRecord();
    // The save-data menu opens the header, whose boxes are then edited so that their copies into
    // the record can be told apart.
    Click("Form6", "MnuSaveData");
    Run([&] {
        Header().Ctl("Initialbox").SetText("");
        Header().Ctl("Datebox").SetText("");
        Header().Ctl("Text3").SetText("B-9");
    });
    platform.ExpectMessage({MsgAnswer::Yes, "Would you like to now go to Form 1 to save the Criteria for this beam?",
                            "Kelvorin", platform::MsgIcon::Question, platform::MsgButtons::YesNo});
    Click("Form7", "Command1");
    EXPECT_EQ(written, 1);
    EXPECT_EQ(Label("Label169"), "");
    // An empty date box leaves only the 'Date: ' prefix. The ID typed into Text3 reaches both the
    // record's Label2 and the criteria form's ID box.
    EXPECT_EQ(Label("Label4"), "Date: ");
    EXPECT_EQ(Label("Label2"), "B-9");
    EXPECT_EQ(Criteria().Ctl("ID").Text(), "B-9");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Showing("Form7"));

    Run([&] { Header().Show(); });
    Click("Form7", "MnuSaveRec");  // no question from the menu
    EXPECT_EQ(written, 2);
}

class FontFormTest : public RecordTest {};

// Form24 preselects the stored font in list1. Cancel unloads it without storing. A name the list
// lacks makes the first entry the shown one, which OK then stores.
TEST_F(FontFormTest, PreselectsTheChosenFontAndOkStoresTheShownOne)
{
    platform.scriptedPrinter().SetFonts({"Courier New", "Arial", "Times New Roman"});
    app.report.print_font_name = "Arial";
    Run([&] { Form("Form7").Show(); });  // the form that opens it
    Run([&] { Form("Form24").Show(); });
    EXPECT_EQ(Form("Form24").Ctl("list1").Text(), "Arial");
    EXPECT_EQ(Form("Form24").Ctl("Label1").Caption().substr(0, 50),
              "Note: The Kelvorin printout is optimized for the '");
    Click("Form24", "Command3D2");  // Cancel
    EXPECT_EQ(app.report.print_font_name, "Arial");
    EXPECT_FALSE(Loaded("Form24"));

    app.report.print_font_name = "Wingdings";  // not offered: the first entry
    Run([&] { Form("Form24").Show(); });
    Click("Form24", "Command3D1");
    EXPECT_EQ(app.report.print_font_name, "Courier New");
}

// With no fonts and an empty name the form still opens. Two font-error messages, each answered Ok,
// are queued for the way from opening to OK.
TEST_F(FontFormTest, AnEmptyListStillOpensAndOkStoresNothing)
{
    platform.scriptedPrinter().SetFonts({});
    Run([&] { Form("Form7").Show(); });
    app.report.print_font_name = "";
    platform.ExpectMessage({MsgAnswer::Ok, "Font selection error.", "Kelvorin", platform::MsgIcon::None, {}});
    platform.ExpectMessage({MsgAnswer::Ok, "Font selection error.", "Kelvorin", platform::MsgIcon::None, {}});
    Run([&] { Form("Form24").Show(); });
    Click("Form24", "Command3D1");
    // OK stored the empty name; the report header form, active again,
    // prints in Arial.
    EXPECT_EQ(app.report.print_font_name, "Arial");
}

class RecordMenusTest : public RecordTest {};

// Yes to the save reminder stops New with the record form still up. No goes on to the notes
// question; No there empties the first note line and the notes box, unloads the record form and
// shows the criteria form.
TEST_F(RecordMenusTest, NewAsksToSaveAndThenAboutTheNotes)
{
    ShowRecord();
    platform.ExpectMessage({MsgAnswer::Yes, "Starting a new beam calculation removes the current beam data from memory.",
                            "SAVE YOUR WORK REMINDER", platform::MsgIcon::Question, platform::MsgButtons::YesNo});
    Click("Form6", "MnuNew");
    EXPECT_TRUE(Showing("Form6"));

    app.notes.note_lines[0] = "keep me";
    Run([&] { Form("Form21").Ctl("Text1").SetText("keep me"); });
    platform.ExpectMessage({MsgAnswer::No, "        NEED TO SAVE YOUR WORK?", {}, {}, {}});
    platform.ExpectMessage({MsgAnswer::No, "Do you wish to retain your notes for the next beam?",
                            "SAVE YOUR NOTES REMINDER", platform::MsgIcon::Question, platform::MsgButtons::YesNo});
    Click("Form6", "MnuNew");
    EXPECT_EQ(app.notes.note_lines[0], "");
    EXPECT_EQ(Form("Form21").Ctl("Text1").Text(), "");
    EXPECT_FALSE(Loaded("Form6"));
    EXPECT_TRUE(Showing("Form1"));
}

// Back on a record read from a file asks first. Cancel keeps the record form; OK with no test
// report unloads it and returns to the criteria form with the selection status untouched.
TEST_F(RecordMenusTest, BackFromAFileRecordAsksFirstAndKeepsTheStatusOnCancel)
{
    // A record loaded from a file over a filled one: "<- &Back" stays on.
    ShowRecord();
    app.session.data_record_from_file_flag = -1;
    app.session.report_shown_flag = 0;
    app.selection.selection_status_text = "OK";
    platform.ExpectMessage({MsgAnswer::Cancel, "It will be lost if you go to the Report Form3.", "Kelvorin",
                            platform::MsgIcon::Information, platform::MsgButtons::OkCancel});
    Click("Form6", "backmnu");
    EXPECT_TRUE(Showing("Form6"));

    // OK with no test report for this beam: the criteria form, status kept.
    platform.ExpectMessage({MsgAnswer::Ok, "Report Form3", {}, {}, {}});
    Click("Form6", "backmnu");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Loaded("Form6"));
    EXPECT_EQ(app.selection.selection_status_text, "OK");
}

// Leaving for the criteria form from a record read from a file warns first, then unloads the
// record form and disables the criteria form's data-record menu.
TEST_F(RecordMenusTest, CriteriaFromAFileRecordDisablesTheDataRecordCommand)
{
    app.session.data_record_from_file_flag = -1;
    app.session.report_shown_flag = 0;
    Run([&] { Record().Show(); });
    platform.ExpectMessage({MsgAnswer::Ok, "It will be lost if you go to the Criteria Form1.", {}, {}, {}});
    Click("Form6", "MnuCriteria");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Criteria().Ctl("MnuDataRecord").Enabled());
    EXPECT_FALSE(Loaded("Form6"));
}

// The record form's close box raises the exit question, and Cancel keeps the form showing.
TEST_F(RecordMenusTest, TheCloseBoxAsksTheExitQuestion)
{
    ShowRecord();
    platform.ExpectMessage({MsgAnswer::Cancel, "Do you wish to exit Kelvorin?", {}, {}, {}});
    Run([&] { forms::user::CloseBox(Record()); });
    EXPECT_TRUE(Showing("Form6"));
}

}  // namespace
}  // namespace kelvorin::testing
