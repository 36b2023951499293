// Form10's texts, menus, buttons and help tips: where each leads, and the
// report never kept across a return to the form.

#include "forms/shortcut.h"
#include "steel_column_fixture.h"

namespace kelvorin::testing {
namespace {

// ShowFor hides and reshows Form10 in one event, so its activation runs. The test then compares
// the form caption, the instruction labels and three button captions whole, including doubled
// spaces after full stops and leading or inner spaces.
TEST_F(SteelColumnTest, ActivationWritesTheInstructionsAndTheCaptionStands)
{
    ShowFor("20000", "10");
    EXPECT_EQ(Form10().Caption(), "Kelvorin    Steel Column Selection Form 2");
    EXPECT_EQ(Ctl("Label1").Caption(),
              "Click on a 'quickpick' button below to select type of column. You may edit the column size to test a "
              "column not displayed.  Then click on the Report button.");
    EXPECT_EQ(Ctl("Label50").Caption(),
              "Column loading: concentric axial on a primary member only.  Maximum Kl/r is 200.  All selections are "
              "symetrical in regards to both axis, therefore the maximum unbraced length entered as plane D1 "
              "governs.");
    EXPECT_EQ(Ctl("PrintPreviewbutton").Caption(), "OK  Select Member");
    EXPECT_EQ(Ctl("StlColReportBut").Caption(), "Update Report");
    EXPECT_EQ(Ctl("NotesButton").Caption(), " Add Notes");
    EXPECT_EQ(Ctl("Label58").Caption(), " Actual O.D.");
}

// Reads the menu items without showing the form first. An empty brace initializer is the shortcut
// with no key, and only key_code and shift of each shortcut are compared.
TEST_F(SteelColumnTest, MenusCarryTheirShortcuts)
{
    struct Item {
        const char* name;
        const char* caption;
        forms::Shortcut shortcut;
    };
    for (const Item& item : {Item{"backmnu", "<- &Back", {}}, Item{"MnuNew", "&New Column", forms::Shortcut::Ctrl('N')},
                             Item{"MnuExit", "E&xit Columns", {}},
                             Item{"MnuCriForm1", "Column Criteria Form&1", forms::Shortcut::F(1)},
                             Item{"MnuGotoDataRecord", "Column Data Record Form&3", forms::Shortcut::F(3)},
                             Item{"MnuHelp", "&Help", {}}}) {
        // Each failing expectation below is tagged with the item's name.
        SCOPED_TRACE(item.name);
        EXPECT_EQ(Ctl(item.name).Caption(), item.caption);
        EXPECT_EQ(Ctl(item.name).MenuShortcut().key_code, item.shortcut.key_code);
        EXPECT_EQ(Ctl(item.name).MenuShortcut().shift, item.shortcut.shift);
    }
}

// Each help button shows one message box, which the fixture's Expect describes as titled with the
// program's name, with no icon and an OK button only.
TEST_F(SteelColumnTest, HelpTipsShowTheirMessages)
{
    ShowFor("20000", "10");
    struct Tip {
        const char* button;
        std::string text;
    };
    const Tip tips[] = {
        {"Command3D7",
         "Steel Column sizes available are:\r\rRound Pipe all strengths:  3 inch to 6 inch diameter\r\rSquare Tubes:  "
         "3x3, 4x4, 5x5, 6x6 and 8x8 in available thickness of 1/4, 3/8, and 1/2.  All columns are non-compact "
         "sections."},
        {"Command3D1",
         "Type and Grade for steel columns:\r\rSteel Pipe Columns are unfilled columns manufactured at Fy = 36 ksi, "
         "ASTM A501.  An alternative, ASTM A53, Type E or S in Grade B may also be specified. It furnishes Fy = 35 "
         "ksi. AISC manual allows for A53 to be designed at stresses allowed for Fy = 36 ksi steel.\r\rStructural "
         "Tubing Columns are manufactured to Fy = 46 ksi per ASTM A500, in Grade B.  All tubes meet the requirements "
         "of non-compact sections."},
        {"Command3D2", "Square Tube Sizes are actual net outside dimensions and actual net wall thickness."},
        {"Command3D3",
         "Round Pipe column sizes are identified by their nominal outside diameter.  Their actual net outside "
         "dimension will be displayed in the Column Report below under 'Actual O. D.' in inches."},
        {"Command3D4",
         "Column self weight is ignored in Kelvorin calculations because it is negligible in regards to the allowable "
         "loads."},
    };
    for (const Tip& tip : tips) {
        SCOPED_TRACE(tip.button);
        // The expectation is queued before the click so the platform answers OK when the box
        // appears. The prompt is then compared with the whole text, whose \r characters separate
        // its paragraphs.
        Expect(tip.text);
        ClickPick(tip.button);
        EXPECT_EQ(LastMessage().prompt, tip.text);  // whole, not a part of it
    }
}

// A single typed character is enough to disable both "OK  Select Member" and its menu item. The
// tube family on the grade panel stays as the pick set it.
TEST_F(SteelColumnTest, TypingInTheSizeBoxTakesTheRecordOutOfReach)
{
    ShowFor("60000", "20");
    ClickPick("TubeCol", 1);
    // ASSERT stops the test here, since the later check only means something if the pick first
    // made the record reachable.
    ASSERT_TRUE(RecordReachable());
    forms::user::Focus(Ctl("StlColSizeText"));
    // TypeChar sends one key to the focused box, unlike the fixture's TypeSize, which replaces all
    // of the text.
    forms::user::TypeChar(Ctl("StlColSizeText"), ' ');
    EXPECT_FALSE(RecordReachable());
    EXPECT_EQ(Ctl("StlColGrade").Caption(), "Structural Tube ASTM A500 Grade B");  // the panel keeps the family
}

// Notes opens Form21 while Form10 stays shown. Showing Form10 again runs its activation, which
// blanks every report label and the size box and takes the record out of reach.
TEST_F(SteelColumnTest, ANoteAddedAndTheFormReturnedToClearsTheReport)
{
    ShowFor("60000", "20");
    ClickPick("TubeCol", 0);
    ClickPick("NotesButton");
    EXPECT_TRUE(Showing("Form21"));
    EXPECT_TRUE(Showing("Form10"));
    Run([&] { Form10().Show(); });  // back on the form
    EXPECT_TRUE(ReportBlank());
    EXPECT_EQ(Ctl("StlColSizeText").Text(), "");
    EXPECT_FALSE(RecordReachable());
}

TEST_F(SteelColumnTest, BackAndTheCriteriaItemShowTheCriteriaForm)
{
    // ShowFor runs on each pass because the click hides Form10.
    for (const char* item : {"backmnu", "MnuCriForm1"}) {
        SCOPED_TRACE(item);
        ShowFor("20000", "10");
        ClickPick(item);
        EXPECT_TRUE(Showing("Form18"));
        EXPECT_FALSE(Showing("Form10"));
    }
}

TEST_F(SteelColumnTest, NewColumnEmptiesTheCriteria)
{
    ShowFor("20000", "10");
    // Besides switching forms, New Column empties the load and D1 boxes of the criteria form.
    ClickPick("MnuNew");
    EXPECT_TRUE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form10"));
    EXPECT_EQ(Form("Form18").Ctl("cReacText").Text(), "");
    EXPECT_EQ(Form("Form18").Ctl("cD1text").Text(), "");
}

TEST_F(SteelColumnTest, ExitColumnsUnloadsTheFormAndShowsTheCriteriaForm)
{
    ShowFor("20000", "10");
    // Exit Columns unloads Form10 rather than hiding it, and Form1 is the form left showing.
    ClickPick("MnuExit");
    EXPECT_FALSE(Loaded("Form10"));
    EXPECT_TRUE(Showing("Form1"));
}

// The record form is reached by name; a stand-in takes its place where the
// record form is not part of the program yet.
TEST_F(SteelColumnTest, SelectMemberAndTheRecordItemShowTheRecordForm)
{
    // Form23 is registered with an empty setup only when the registry has none, so showing it by
    // name succeeds either way.
    if (app.forms().Find("Form23") == nullptr) app.forms().Register("Form23", [](forms::Form&) {});
    for (const char* item : {"PrintPreviewbutton", "MnuGotoDataRecord"}) {
        SCOPED_TRACE(item);
        ShowFor("60000", "20");
        // The tube pick makes the record reachable before the button or menu item is clicked.
        ClickPick("TubeCol", 0);
        ClickPick(item);
        EXPECT_TRUE(Showing("Form23"));
        EXPECT_FALSE(Showing("Form10"));
        Run([&] {
            Form10().Show();  // in one event: a program with no form showing ends
            Form("Form23").Hide();
        });
    }
}

TEST_F(SteelColumnTest, HelpHidesTheFormAndNamesItAsTheCaller)
{
    ShowFor("20000", "10");
    // Besides switching to Form12, Help records Form10's name in session.help_caller_name.
    ClickPick("MnuHelp");
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_FALSE(Showing("Form10"));
    EXPECT_EQ(app.session.help_caller_name, "Form10");
}

}  // namespace
}  // namespace kelvorin::testing
