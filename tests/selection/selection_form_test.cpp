// The selection form's activation (labels, status line, the "no depths"
// notice, the grid built once per set of criteria), its cell click and its
// commands and menus.

#include <gtest/gtest.h>

#include <algorithm>

#include "forms/user_input.h"
#include "selection_fixture.h"
#include "wood/selection_activation.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

// Status-line text shown when no cell offers a size; two tests compare Status() against it, one
// for a beam too small for any family and one for a grid with a fault.
constexpr const char* kNoDepths =
    "No depths (either too large or too small) in these species and grades meet the requirements.";

// Adds readers for the selection form's labels, status panel and numbered text boxes. Pick clicks
// a cell through forms::user, as a user would, where CheckCell sets the cell's value directly.
class SelectionFormTest : public SelectionTest {
protected:
    std::string Label(const char* name) { return Form3().Ctl(name).Caption(); }
    std::string Status() { return Label("WoodStatisPanel"); }
    // Text1, Text2 and Text3 hold breadth, depth and grade, as the click tests show. Declaring
    // this overload hides every Box of SelectionTest, so the using-declaration below brings them
    // back.
    std::string Box(int n) { return Form3().Ctl("Text" + std::to_string(n)).Text(); }
    using SelectionTest::Box;
    // Shows the criteria form and then the selection form, each in its own Run, so the selection
    // form's activation runs again and rereads the state the test has just changed.
    void ShowAgain()
    {
        Run([&] { Form("Form1").Show(); });
        Run([&] { Form3().Show(); });
    }
    void Pick(int cell) { forms::user::Click(Form3().Ctl("ht", static_cast<std::int16_t>(cell))); }
};

TEST_F(SelectionFormTest, ResultLabelsAndTheEditionOfTheValues)
{
    FloorBeam();
    Calculate();
    // The floor beam is 10 ft at 400 plf, so M = 400 x 10^2 / 8 = 5,000 ft-lb and each reaction is
    // 400 x 10 / 2 = 2,000 lb, shown with thousands separators.
    EXPECT_EQ(Label("MOMENT"), "Max Moment = 5,000 ft-lbs");
    EXPECT_EQ(Label("Reac1"), "Reaction 1 = 2,000");
    EXPECT_EQ(Label("Reac2"), "Reaction 2 = 2,000");
    EXPECT_EQ(Label("LabelINGRADE"), "Using NDS 2018 Values");
    EXPECT_EQ(Form3().Caption(), " Kelvorin    Selection Form 2");
}

TEST_F(SelectionFormTest, InGradeCaptionByEdition)
{
    // A default-constructed edition has no flag set, yet a true first argument still names 2001.
    state::NdsEdition nds;
    EXPECT_EQ(wood::InGradeCaption(true, nds), "Using NDS 2001 Values");  // no edition at all
    // Flags are set with -1 and cleared with 0. A false first argument gives an empty caption
    // whatever the edition.
    nds.SetFlag(state::Nds::E1997, -1);
    EXPECT_EQ(wood::InGradeCaption(true, nds), "Using NDS 1997 Values");
    EXPECT_EQ(wood::InGradeCaption(false, nds), "");
    nds.SetFlag(state::Nds::E1997, 0);
    nds.SetFlag(state::Nds::E2005, -1);
    EXPECT_EQ(wood::InGradeCaption(true, nds), "Using NDS 2005 Values");
    // With both E2005 and E2024 set, 2024 is reported.
    nds.SetFlag(state::Nds::E2024, -1);  // tested before 2005
    EXPECT_EQ(wood::InGradeCaption(true, nds), "Using NDS 2024 Values");
    EXPECT_EQ(wood::InGradeCaption(false, nds), "");
}

TEST_F(SelectionFormTest, StatusLineWithAFixedClock)
{
    FloorBeam();
    Calculate();
    // Before any selection the line reads "None" and shows no date.
    EXPECT_EQ(Status(), "   Selection:  None");
    platform.SetNow({2026, 3, 7, 9, 30, 0});
    app.selection.selected_member_text = "(3) 2x12 HF #2";
    // The status word "Fail" is shown as "Fails" and "OK" as it stands, each followed by the fixed
    // clock's date. Any other word empties the whole line.
    app.selection.selection_status_text = "Fail";
    ShowAgain();
    EXPECT_EQ(Status(), " Selection: (3) 2x12 HF #2  - Status: Fails - Date: 3/07/26");
    app.selection.selection_status_text = "OK";
    ShowAgain();
    EXPECT_EQ(Status(), " Selection: (3) 2x12 HF #2  - Status: OK - Date: 3/07/26");
    app.selection.selection_status_text = "Maybe";
    ShowAgain();
    EXPECT_EQ(Status(), "");
}

TEST_F(SelectionFormTest, ASecondActivationKeepsTheGridAndRestoresASavedSelection)
{
    FloorBeam();
    Calculate();
    EXPECT_EQ(Box(1), "");  // the search's last cell is not left in the boxes
    // A caption no search would produce: if it survives the second activation, the grid was
    // neither rebuilt nor searched.
    Run([&] { Form3().Ctl("ht", 1).SetCaption("marker"); });
    // With the saved flag set, the activation copies the three saved texts into the boxes and
    // takes the status from Form1's SavePanel caption.
    app.selection.saved_selection_flag = true;
    app.selection.selected_breadth_text = "6x";
    app.selection.selected_depth_text = "12";
    app.selection.selected_species_text = "HF #2";
    Run([&] { Form("Form1").Show(); });
    Run([&] { Form("Form1").Ctl("SavePanel").SetCaption("saved status"); });
    Run([&] { Form3().Show(); });
    EXPECT_EQ(Cell(1), "marker");  // no rebuild, no search
    EXPECT_EQ(Status(), "saved status");
    EXPECT_EQ(Box(1), "6x");
    EXPECT_EQ(Box(2), "12");
    EXPECT_EQ(Box(3), "HF #2");
}

TEST_F(SelectionFormTest, NoDepthsNoticeWhenEveryCellIsEmpty)
{
    // 2 ft and 10 plf: every required depth is below its family's minimum.
    Box("Span", "2");
    // M = 10 x 2^2 / 8 = 5 ft-lb, the value the Max Moment label shows below.
    Box("UNIF", "10");
    Box("LUNIF", "5");
    Calculate();
    for (int k = 0; k < 42; ++k) EXPECT_EQ(Cell(k), "") << k;
    EXPECT_EQ(Status(), kNoDepths);
    EXPECT_EQ(Label("MOMENT"), "Max Moment = 5 ft-lbs");
}

TEST_F(SelectionFormTest, AFaultInTheGridShowsOnceAndNoSize)
{
    // A duration factor of 0 leaves the 2x cells without a capacity term:
    // the fault shows once for the grid and those cells offer no size.
    // ("OK Calculate" refuses a duration of 0, so it is typed afterwards.)
    FloorBeam();
    Calculate();
    // Answers are queued before the action that asks for them; this one closes the warning raised
    // when 0 is typed into the duration box.
    platform.QueueAnswer(platform::MsgAnswer::Ok);  // the duration box's warning
    WoodCheckTest::Box("Dur", "0");
    // Cleared before ShowAgain. The activation then goes through the grid again, which the fault
    // message and the emptied cells bear out, unlike the second activation that kept the marker.
    app.session.quick_pick_current_flag = 0;
    // The message is registered as expected before it is raised; the prompt is checked once the
    // form is shown.
    Expect("Error form3 activate", MsgIcon::Exclamation);
    ShowAgain();
    EXPECT_EQ(LastMessage().prompt, "Error form3 activate");
    // The timbers' preliminary depths take no duration factor, but their
    // check (F'b of CD 0) refuses them, quietly: no cell offers a size.
    for (int k = 0; k < 42; ++k) EXPECT_EQ(Cell(k), "") << k;
    EXPECT_EQ(Status(), kNoDepths);
}

TEST_F(SelectionFormTest, RepetitiveUseEmptiesTimbersAndGluedLaminated)
{
    FloorBeam();
    Tick("Rep", true);
    Calculate();
    // Ticking Rep sets Cr to 1.15 and shows the qualifying note. Cells 20 to 41 come out empty,
    // while the sawn 2x cell 3 keeps a size.
    EXPECT_TRUE(Form3().Ctl("RepQualify").Visible());
    EXPECT_FLOAT_EQ(app.adjustment_factors.cr, 1.15f);
    for (int k = 20; k < 42; ++k) EXPECT_EQ(Cell(k), "") << k;
    EXPECT_NE(Cell(3), "");
    // An empty cell still fills the breadth for its column, but leaves the depth box empty.
    Pick(22);
    EXPECT_EQ(Box(1), "6x");
    EXPECT_EQ(Box(2), "");
}

TEST_F(SelectionFormTest, CellClicksFillTheBoxes)
{
    FloorBeam();
    Calculate();
    // Clicking a cell fills breadth and grade from the cell's place in the grid and its depth from
    // the caption, then moves focus to CmdOK.
    Pick(0);
    EXPECT_EQ(Box(1), "2x");
    EXPECT_EQ(Box(2), Cell(0));
    EXPECT_EQ(Box(3), "HF #2");
    EXPECT_EQ(Form3().ActiveControl(), &Form3().Ctl("CmdOK"));
    Pick(41);
    EXPECT_EQ(Box(1), "10x");
    EXPECT_EQ(Box(3), "DF-L #1");
    Pick(33);
    EXPECT_EQ(Box(1), "10-3/4x");
    EXPECT_EQ(Box(3), "GLB 24F-V4 DF/DF");
    Pick(14);
    EXPECT_EQ(Box(1), "(3) 2x");
    EXPECT_EQ(Box(3), "DF-L #1");
}

TEST_F(SelectionFormTest, SouthernPineTimberGradesTakeTheirSrForm)
{
    Group(kSouthernPine);
    FloorBeam();
    Calculate();
    struct Case {
        int cell;
        const char* breadth;
        const char* grade;
    };
    // In the Southern Pine group most 6x, 8x and 10x grades take the "SR" form. Cell 21 reads
    // "Mixed So. Pine #1" and the 4x cell 19 has no SR.
    const Case cases[] = {{23, "6x", "So. Pine #1 SR"}, {22, "6x", "So. Pine #2 SR"},   {36, "8x", "So. Pine #2 SR"},
                          {40, "10x", "So. Pine #2 SR"}, {37, "8x", "So. Pine #1 SR"},  {41, "10x", "So. Pine #1 SR"},
                          {21, "6x", "Mixed So. Pine #1"}, {19, "4x", "So. Pine #1"}, {32, "8-1/2x", "GLB 24F-V3 SP/SP"}};
    for (const Case& c : cases) {
        Pick(c.cell);
        EXPECT_EQ(Box(1), c.breadth) << c.cell;
        EXPECT_EQ(Box(3), c.grade) << c.cell;
    }
}

TEST_F(SelectionFormTest, OverhangCombinationsByGroup)
{
    Group(kSouthernPine);
    OverhangBeam();
    Calculate();
    // For the overhanging beam, cell 33 names a different combination than the floor beam's 24F-V4
    // at cell 33. The combination and breadth here depend on the species group.
    Pick(33);
    EXPECT_EQ(Box(1), "10-1/2x");
    EXPECT_EQ(Box(3), "GLB 24F-V5 SP/SP");
    Group(kHemFir);
    OverhangBeam();
    Calculate();
    Pick(33);
    EXPECT_EQ(Box(1), "10-3/4x");
    EXPECT_EQ(Box(3), "GLB 24F-V8 DF/DF");
}

TEST_F(SelectionFormTest, OkTestRecordsTheBoxesAndShowsTheReport)
{
    FloorBeam();
    Calculate();
    app.selection.saved_selection_flag = true;
    // Cell 3 is (4) 2x 10 HF #2, the floor beam's hand-checked size. OK copies the boxes into the
    // selection, clears the saved flag and pretest_flag, and moves from Form3 to Form5.
    Pick(3);
    forms::user::Click(Form3().Ctl("CmdOK"));
    EXPECT_EQ(app.selection.selected_breadth_text, "(4) 2x");
    EXPECT_EQ(app.selection.selected_depth_text, "10");
    EXPECT_EQ(app.selection.selected_species_text, "HF #2");
    EXPECT_FALSE(app.selection.saved_selection_flag);
    EXPECT_EQ(app.session.pretest_flag, 0);
    EXPECT_TRUE(Showing("Form5"));
    EXPECT_FALSE(Showing("Form3"));
}

TEST_F(SelectionFormTest, OkTestRecordsBlanksAndEmptyBoxesAsTyped)
{
    FloorBeam();
    Calculate();
    // The breadth keeps its blanks and the depth stays empty: the texts are recorded before the
    // check refuses them, so Form3 remains shown.
    Member(" 6x ", "", "");
    platform.QueueAnswer(platform::MsgAnswer::Ok);  // the check refuses the entry with its own message
    forms::user::Click(Form3().Ctl("CmdOK"));
    EXPECT_EQ(app.selection.selected_breadth_text, " 6x ");
    EXPECT_EQ(app.selection.selected_depth_text, "");
    EXPECT_TRUE(Showing("Form3"));
}

TEST_F(SelectionFormTest, LoadAndPrintTestsTheRestoredSelection)
{
    FloorBeam();
    // With load_and_print set and a saved selection, OK on Form1 runs the check without showing
    // Form3. The member's depth becomes the dressed 9.25 in. of a nominal 10.
    app.session.load_and_print_flag = -1;
    app.selection.saved_selection_flag = true;
    app.selection.selected_breadth_text = "(4) 2x";
    app.selection.selected_depth_text = "10";
    app.selection.selected_species_text = "HF #2";
    Run([&] { Form1().Show(); });
    forms::user::Click(Form1().Ctl("CmdOK"));
    EXPECT_EQ(app.member_section.depth, 9.25f);
    // The report of that member went on by itself through the data record
    // to the report header form, where the print waits for the user.
    EXPECT_EQ(Form("Form5").Ctl("DisplayChoice").Caption(), "(4) 2x 10  HF #2");
    EXPECT_FALSE(Showing("Form3"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_FALSE(Showing("Form6"));
    EXPECT_TRUE(Showing("Form7"));
}

TEST_F(SelectionFormTest, HelpButtonsMessages)
{
    FloorBeam();
    Calculate();
    // Paragraphs apart by two carriage returns, none after the last.
    const std::string breadths =
        "2x is for beams or joists less than 2 inches nominal in breadth.\r\r"
        "(2) 2x, {or more, etc.} is for two 2x beams or joists, built-up {nailed together} to act as a single "
        "structural member.\r\r"
        "4x is for widths that are 2 inches to 4 inches in thickness {a single member}.\r\r"
        "6x+, is for breadths that are 5 inches and greater in thickness {a single member}.";
    // Each expected message is registered before its button is clicked. The count of two shows
    // that each button raised exactly one message.
    Expect(breadths, MsgIcon::None);
    Click("Form3", "QPWidth");
    EXPECT_EQ(LastMessage().prompt, breadths);
    const std::string glulams =
        "Glu-Lam Beams\r\r"
        "The wider width Glu-lams are the X-Beam by Rosboro and can be found in the SCL Beams (last item).\r\r"
        "All species groups display DF/DF glu-lam combinations except the Southern Pine group which displays the "
        "SP/SP (SouthernPine) combination. Please use the Custom Values Form (accesed via Form 1 at the end of the "
        "Species Selection drop down box) for sizing So. Pine Glu-Lams with 1-1/2 inch increments.\r\r"
        "Overhanging beams automatically switch to glu-lam beam combinations which have equal high strength "
        "laminations on the top and bottom.  They are also zero camber.\r\r"
        "If you want to use a different grade, species combination or a specialty size such as those available as "
        "'Glu-Lam Header' products, use the CUSTOM VALUES species group. You may enter your own values as supplied "
        "by the manufacturer.";
    Expect(glulams, MsgIcon::None);
    Click("Form3", "Command3D1");
    EXPECT_EQ(LastMessage().prompt, glulams);
    EXPECT_EQ(platform.messages().size(), 2u);
}

TEST_F(SelectionFormTest, MenusLeaveTheForm)
{
    FloorBeam();
    Calculate();
    Pick(3);
    // "&Help" hides the form; "E&xit Help" brings it back with the boxes.
    Click("Form3", "MnuHelp");
    // Help hides the form and records Form3 as the caller, so the help form's exit returns to it
    // with the boxes as they were.
    EXPECT_FALSE(Showing("Form3"));
    EXPECT_EQ(app.session.help_caller_name, "Form3");
    Click("Form12", "mnuHelpexit");
    EXPECT_TRUE(Showing("Form3"));
    EXPECT_EQ(Box(1), "(4) 2x");
    // F1 is "Criteria Form1": the criteria form, the selection form unloaded.
    forms::user::Key(Form3().Ctl("Text1"), forms::keys::kF1);
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Loaded("Form3"));
    // Leaving by F1 sets quick_pick_current_flag to -1 and unloads Form3, so a later Show loads it
    // afresh.
    EXPECT_EQ(app.session.quick_pick_current_flag, -1);
    // "<- &Back" does the same.
    Run([&] { Form3().Show(); });
    Click("Form3", "backmnu");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Loaded("Form3"));
}

TEST_F(SelectionFormTest, CloseBoxAsksTheExitQuestion)
{
    FloorBeam();
    Calculate();
    platform.QueueAnswer(platform::MsgAnswer::Cancel);
    forms::user::CloseBox(Form3());
    EXPECT_TRUE(Showing("Form3"));
    // Both the close box and MnuExit ask with OK and Cancel. A Cancel answer leaves the form
    // shown.
    EXPECT_EQ(LastMessage().buttons, platform::MsgButtons::OkCancel);
    platform.QueueAnswer(platform::MsgAnswer::Cancel);
    Click("Form3", "MnuExit");
    EXPECT_TRUE(Showing("Form3"));
}

}  // namespace
}  // namespace kelvorin::testing
