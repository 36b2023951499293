// The report notes form Form21: the seven boxes as a working copy of the
// seven note lines, its buttons, its activation and its close box, and the
// criteria form's " Add Notes" button that opens it.

#include <array>
#include <string>

#include "app_fixture.h"
#include "shell/report_notes.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
namespace user = forms::user;

// Every test starts with the criteria form shown, because the button that opens the notes form is
// on it.
class ReportNotesTest : public AppTest {
protected:
    void SetUp() override { Run([&] { Form("Form1").Show(); }); }

    void OpenNotes() { Click("Form1", "NoteButton"); }
    forms::Control& Box(int line) { return Form("Form21").Ctl("Text" + std::to_string(line)); }
    const std::string& Line(int line) { return app.notes.note_lines.at(static_cast<std::size_t>(line - 1)); }
    // Focus comes before typing, in the order a user's keystrokes take.
    void TypeInto(int line, const std::string& text)
    {
        user::Focus(Box(line));
        user::Type(Box(line), text);
    }
    // Two lines confirmed with "Done".
    void ConfirmTwoLines()
    {
        OpenNotes();
        TypeInto(1, "Girder carries the hot tub.");
        TypeInto(3, "Nail plies 16d at 12 in.");
        Click("Form21", "Command1");
    }
    // Gathers the seven box texts into one array, so a test can compare all of them at once with
    // an empty array.
    std::array<std::string, 7> Boxes()
    {
        std::array<std::string, 7> texts;
        for (int line = 1; line <= 7; ++line) texts.at(static_cast<std::size_t>(line - 1)) = Box(line).Text();
        return texts;
    }
};

// Opening notes stores the criteria form's typed loads. "240" in UNIF gives 240, and "37.4" in PAR
// index 2 lands in the third saved partial load. Form1 stays on screen beside the notes form, and
// focus starts in box 1.
TEST_F(ReportNotesTest, AddNotesKeepsTheTypedLoadsAndOpensTheFormBesideTheCriteriaForm)
{
    Run([&] {
        Form("Form1").Ctl("UNIF").SetText("240");
        Form("Form1").Ctl("PAR", 2).SetText("37.4");
    });
    OpenNotes();
    EXPECT_TRUE(Showing("Form21"));
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(Form("Form21").Caption(), " Kelvorin Report Notes");
    EXPECT_EQ(app.loads.saved_uniform_load, 240.0f);
    EXPECT_EQ(app.loads.saved_partial_loads, (std::array<float, 5>{0, 0, 37.4f, 0, 0}));
    EXPECT_TRUE(Box(1).HasFocus());
}

// Command1, "Done", copies every box into its line, including empty box 2, then hides Form21 while
// keeping it loaded.
TEST_F(ReportNotesTest, DoneTakesTheBoxesOverAndHidesTheForm)
{
    ConfirmTwoLines();
    EXPECT_FALSE(Showing("Form21"));
    EXPECT_TRUE(Loaded("Form21"));
    EXPECT_EQ(Line(1), "Girder carries the hot tub.");
    EXPECT_EQ(Line(2), "");
    EXPECT_EQ(Line(3), "Nail plies 16d at 12 in.");
}

// Command3 clears only the boxes, and the lines keep their text. Command2, Cancel, hides the form
// and refills the boxes from the lines. Only clearing followed by Done empties all seven lines.
TEST_F(ReportNotesTest, ClearAllNotesEmptiesOnlyTheBoxesUntilDone)
{
    ConfirmTwoLines();
    OpenNotes();
    Click("Form21", "Command3");
    EXPECT_EQ(Boxes(), (std::array<std::string, 7>{}));
    EXPECT_TRUE(Box(1).HasFocus());
    EXPECT_EQ(Line(1), "Girder carries the hot tub.");

    Click("Form21", "Command2");  // Cancel brings the lines back
    EXPECT_FALSE(Showing("Form21"));
    EXPECT_EQ(Box(1).Text(), "Girder carries the hot tub.");
    EXPECT_EQ(Box(3).Text(), "Nail plies 16d at 12 in.");

    OpenNotes();
    Click("Form21", "Command3");
    Click("Form21", "Command1");
    EXPECT_EQ(app.notes.note_lines, (std::array<std::string, 7>{}));
}

TEST_F(ReportNotesTest, EnterInAnyBoxConfirmsAsDone)
{
    OpenNotes();
    TypeInto(7, "Last line");
    user::Key(Box(7), forms::keys::kReturn);
    EXPECT_EQ(Line(7), "Last line");
    EXPECT_FALSE(Showing("Form21"));
}

// Typing 86 characters keeps 85, and a 90-character paste also keeps 85. Entering a box selects
// its whole text, from SelStart 0 for 85 characters.
TEST_F(ReportNotesTest, ABoxHoldsEightyFiveCharactersAndEnteringItSelectsThem)
{
    OpenNotes();
    const std::string full(85, 'n');
    TypeInto(2, full + "x");
    EXPECT_EQ(Box(2).Text(), full);
    user::Paste(Box(4), std::string(90, 'p'));
    EXPECT_EQ(Box(4).Text(), std::string(85, 'p'));

    // Focus leaves box 2 first, so that focusing it again counts as a fresh entry that triggers
    // the selection.
    user::Focus(Box(1));
    user::Focus(Box(2));
    EXPECT_EQ(Box(2).SelStart(), 0);
    EXPECT_EQ(Box(2).SelLength(), 85);
}

// Each activation shows the confirmed lines: typing not confirmed is lost.
TEST_F(ReportNotesTest, ComingBackToTheFormShowsTheConfirmedLinesAgain)
{
    ConfirmTwoLines();
    OpenNotes();
    TypeInto(1, "not yet confirmed");
    // Leaving for Form1 and activating Form21 again refills the boxes from the confirmed lines and
    // puts focus back in box 1.
    user::ActivateWindow(Form("Form1"));
    user::ActivateWindow(Form("Form21"));
    EXPECT_EQ(Box(1).Text(), "Girder carries the hot tub.");
    EXPECT_TRUE(Box(1).HasFocus());
}

TEST_F(ReportNotesTest, TheCloseBoxDropsTheTypingAndKeepsTheLines)
{
    ConfirmTwoLines();
    OpenNotes();
    TypeInto(2, "dropped");
    // The close box unloads Form21 and leaves the lines as they were. Reopening loads the boxes
    // from those lines, so "dropped" is gone.
    user::CloseBox(Form("Form21"));
    EXPECT_FALSE(Loaded("Form21"));
    EXPECT_EQ(Line(2), "");
    EXPECT_EQ(Line(1), "Girder carries the hot tub.");
    OpenNotes();
    EXPECT_EQ(Box(1).Text(), "Girder carries the hot tub.");
    EXPECT_EQ(Box(2).Text(), "");
}

// Lines that came from a file show when the form opens, and a form that is
// not loaded reads them through its load (the "&New" reminder relies on it).
TEST_F(ReportNotesTest, LinesFromAFileShowInTheBoxesEvenBeforeTheFormWasShown)
{
    app.notes.note_lines.at(4) = "Loaded from a criteria file";
    ASSERT_FALSE(Loaded("Form21"));
    EXPECT_TRUE(shell::NotesBoxesHoldText(app));
    EXPECT_FALSE(Showing("Form21"));
    EXPECT_EQ(Box(5).Text(), "Loaded from a criteria file");
    OpenNotes();
    EXPECT_EQ(Box(5).Text(), "Loaded from a criteria file");
}

TEST_F(ReportNotesTest, TheInstantHelpButtonExplainsTheNotes)
{
    const std::string help =
        "Your notes may be up to seven lines with a maximum of 85 characters per line.  Notes are for adding "
        "descriptions of special loading conditions or specifying special requirements such as nailing or bolting "
        "for built-up columns, etc.\r\rNotes may be saved to disk with a data record or printed at the bottom of a "
        "data record printout.";
    OpenNotes();
    // Command3D1 shows one Ok message captioned "Kelvorin" with no icon. Its prompt is then
    // checked in full.
    platform.ExpectMessage({MsgAnswer::Ok, {}, "Kelvorin", platform::MsgIcon::None, platform::MsgButtons::Ok});
    Click("Form21", "Command3D1");
    EXPECT_EQ(LastMessage().prompt, help);
}

}  // namespace
}  // namespace kelvorin::testing
