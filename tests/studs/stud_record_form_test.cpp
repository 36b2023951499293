// The stud data record form: its design (labels at their places in twips,
// the page layout of the printout, with their styles), its menus, "Print"
// through the report header form, "<- &Back" and "Exit" asking nothing, the
// close box asking the exit question, and "Report" on the stud panel.

#include "stud_record_fixture.h"

#include "studs/stud_diagram.h"

namespace kelvorin::testing {
namespace {

using forms::Alignment;
using platform::MsgAnswer;

// One expected label of the record's design: its name, its rectangle in twips, its alignment, its
// bold, italic and underline flags, and its caption, all compared exactly against the loaded
// record form.
struct Place {
    const char* name;
    float left, top, width, height;
    Alignment alignment;
    bool bold, italic, underline;
    // An empty string here means the label must have no caption when the test reads it, since the
    // comparison below is exact.
    const char* caption;  // as designed
};

// clang-format off
constexpr Place kPlaces[] = {
    {"Label1", 240, 60, 8655, 255, Alignment::Center, true, false, false, ""},
    {"Label2", 240, 300, 8655, 255, Alignment::Center, false, false, false, ""},
    {"Label8", 6600, 1080, 1755, 255, Alignment::Left, false, false, false, ""},
    {"Label14", 210, 1380, 8625, 255, Alignment::Right, true, false, false,
     "Combined Axial and Bending on Wind Loaded Solid Sawn Dimensional Wood Stud Wall"},
    {"Label12", 1260, 1620, 7635, 375, Alignment::Left, true, false, false, ""},
    {"Label10", 300, 1680, 975, 255, Alignment::Left, false, true, true, "Selection"},
    {"Label13", 1500, 1695, 4515, 255, Alignment::Left, true, false, false, ""},
    {"Label49", 6120, 1695, 2655, 255, Alignment::Center, false, true, false, ""},
    {"Label15", 300, 2100, 975, 255, Alignment::Left, false, true, true, "Conditions"},
    {"Label18", 1320, 2400, 7635, 255, Alignment::Left, false, false, false,
     "Assumed full lateral bracing of narrow dimension (breadth) by sheathing or blocking."},
    {"Label140", 1320, 2700, 7635, 255, Alignment::Left, false, false, false,
     "Wall shall comply with IBC 2306.2.1 and IBC 1609.6 for special Repetitive Fb increase."},
    {"Label16", 600, 3060, 615, 255, Alignment::Left, false, true, false, "Data"},
    {"Label68", 240, 4080, 1395, 255, Alignment::Right, false, false, false, "Eff. Length Le  ="},
    {"Label63", 1665, 4380, 495, 255, Alignment::Right, false, false, false, ""},
    {"Label77", 2220, 4380, 375, 255, Alignment::Left, false, false, false, "In \xC2\xB2"},
    {"Label132", 2220, 4680, 375, 255, Alignment::Left, false, false, false, "In \xC2\xB3 "},
    {"Label84", 2220, 4980, 435, 255, Alignment::Left, false, false, false, "ft/lbs"},
    {"Label26", 6480, 3060, 1095, 255, Alignment::Center, false, true, false, "Load per Stud"},
    {"Label19", 2820, 3420, 1695, 255, Alignment::Right, false, false, false, "Axial Load: Uniform"},
    {"Label21", 4680, 3420, 735, 255, Alignment::Center, false, false, false, ""},
    {"Label141", 6060, 4020, 315, 255, Alignment::Right, false, false, false, "R="},
    {"Label145", 6420, 4020, 735, 255, Alignment::Center, false, false, false, ""},
    {"Label27", 3240, 4140, 1515, 255, Alignment::Right, false, false, false, "Distance upward:"},
    {"Label30", 2820, 4980, 1035, 255, Alignment::Right, false, false, false, "Wind C Unif"},
    {"Label33", 3900, 4980, 495, 255, Alignment::Center, false, false, false, ""},
    {"Label48", 5460, 4980, 495, 255, Alignment::Center, false, false, false, ""},
    {"Label36", 6420, 4980, 735, 255, Alignment::Center, false, false, false, ""},
    {"Label139", 7800, 3060, 975, 255, Alignment::Center, false, true, false, "Factors"},
    {"Label78", 7740, 4500, 495, 255, Alignment::Right, false, false, false, "Kbe ="},
    {"Label136", 8280, 4500, 555, 255, Alignment::Left, false, false, false, "0.439"},
    {"Label138", 8280, 5100, 675, 255, Alignment::Left, false, false, false, ""},
    {"Label17", 240, 5580, 795, 255, Alignment::Left, false, true, true, "Attributes"},
    {"Label86", 2940, 5580, 915, 255, Alignment::Center, false, false, false, "Bend psi"},
    {"Label99", 3900, 6180, 795, 255, Alignment::Center, false, false, false, "1.00"},
    {"Label107", 3900, 6780, 795, 255, Alignment::Center, false, false, false, ""},
    {"Label147", 5220, 5580, 795, 255, Alignment::Left, false, true, true, "Values"},
    {"Label114", 7140, 5580, 795, 255, Alignment::Center, false, false, false, "Fc II psi"},
    {"Label112", 4860, 7020, 1335, 255, Alignment::Right, false, false, false, "Stability CL, Cp"},
    {"Label135", 8040, 7260, 795, 255, Alignment::Center, false, false, false, "--"},
};
// clang-format on

using StudRecordDesign = StudRecordTest;

// kPlaces covers only some of the record's labels; the count at the end covers all 145, so a label
// added or dropped anywhere on the form fails this test too.
TEST_F(StudRecordDesign, LabelsStandWhereThePageHasThem)
{
    forms::Form& record = Record();
    // The caption is compared letter for letter, including the three spaces after the product
    // name.
    EXPECT_EQ(record.Caption(), "Kelvorin   Wind/Stud Combined Loading Data Record");
    EXPECT_EQ(record.BackColor(), forms::kWhite);
    // SCOPED_TRACE tags every failure inside the loop with the label's name, so a wrong width on
    // Label63 reports "Label63".
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        const forms::Control& label = record.Ctl(p.name);
        EXPECT_EQ(label.Kind(), forms::ControlKind::Label);
        // The four numbers are compared as one vector so that a failure prints the whole
        // rectangle, e.g. {1260, 1620, 7635, 375}, rather than one coordinate alone.
        EXPECT_EQ(std::vector<float>({label.Left(), label.Top(), label.Width(), label.Height()}),
                  std::vector<float>({p.left, p.top, p.width, p.height}));
        EXPECT_EQ(label.Align(), p.alignment);
        const forms::Font& font = label.GetFont();
        // The three font flags are compared the same way, so one failure shows all of them
        // together.
        EXPECT_EQ(std::vector<bool>({font.bold, font.italic, font.underline}),
                  std::vector<bool>({p.bold, p.italic, p.underline}));
        EXPECT_EQ(font.name, "MS Sans Serif");
        EXPECT_EQ(label.Caption(), p.caption);
        // Label12 alone must have border style 1 and every other listed label must have 0; its
        // rectangle at (1260, 1620), 7635 x 375, is the box the printing test expects to be
        // printed.
        EXPECT_EQ(label.BorderStyle(), std::string_view(p.name) == "Label12" ? 1 : 0);
    }
    // Every label of the record, the 145 of the tables.
    int labels = 0;
    // This counts every label control, listed in kPlaces or not; the bool adds 1 for a label and 0
    // for anything else.
    for (const forms::Control* control : record.Controls()) labels += control->Kind() == forms::ControlKind::Label;
    EXPECT_EQ(labels, 145);
}

// The form's other design items: the Print button, the picture that holds the stud diagram, the
// five rectangle frames and the four menu entries.
TEST_F(StudRecordDesign, ButtonPictureFramesAndMenus)
{
    forms::Form& record = Record();
    const forms::Control& print = record.Ctl("CmdPrint");
    EXPECT_EQ(print.Caption(), "Print");
    EXPECT_TRUE(print.GetFont().bold);
    EXPECT_EQ(std::vector<float>({print.Left(), print.Top(), print.Width(), print.Height()}),
              std::vector<float>({180, 2520, 915, 375}));
    const forms::Control& image = record.Ctl("Image1");
    // This is the 2295 x 3975 rectangle at (1380, 7680) that the printed stud diagram must fall
    // inside.
    EXPECT_EQ(std::vector<float>({image.Left(), image.Top(), image.Width(), image.Height()}),
              std::vector<float>({1380, 7680, 2295, 3975}));
    // A frame is checked only by name and rectangle; its line style and colour are not compared.
    struct Frame {
        const char* name;
        float left, top, width, height;
    };
    // Shape2 and Shape5 share top 3300 and height 2055, and Shape3 and Shape1 share top 5820, so
    // the frames sit in two rows across the page.
    for (const Frame& f : {Frame{"Shape1", 1080, 5820, 3675, 1275}, Frame{"Shape2", 2760, 3300, 4875, 2055},
                           Frame{"Shape3", 6300, 5820, 2595, 615}, Frame{"Shape4", 6300, 6480, 2595, 1095},
                           Frame{"Shape5", 120, 3300, 2595, 2055}}) {
        const forms::Control& shape = record.Ctl(f.name);
        EXPECT_EQ(std::vector<float>({shape.Left(), shape.Top(), shape.Width(), shape.Height()}),
                  std::vector<float>({f.left, f.top, f.width, f.height}))
            << f.name;
    }
    // Each pair is a menu name and its expected caption; the control must also be of the menu
    // kind, not a label or a button.
    for (const auto& [name, caption] : {std::pair{"MnuBack", "<- &Back"}, std::pair{"MnuFile", "&File"},
                                        std::pair{"MnuPrint", "Print"}, std::pair{"MnuExit", "Exit"}}) {
        EXPECT_EQ(record.Ctl(name).Kind(), forms::ControlKind::Menu) << name;
        EXPECT_EQ(record.Ctl(name).Caption(), caption);
    }
}

using StudRecordCommands = StudRecordTest;

// "<- &Back" and "Exit" return to the stud panel without a question and
// unload the record, so the next "Report" starts from the design.
TEST_F(StudRecordCommands, BackAndExitAskNothing)
{
    // The record is shown again on each pass because the previous menu click unloaded it.
    for (const char* menu : {"MnuBack", "MnuExit"}) {
        SCOPED_TRACE(menu);
        ShowRecord();
        Click("Form28", menu);
        EXPECT_TRUE(Showing("Form18"));
        // The record is unloaded rather than only hidden, so the next "Report" builds it again
        // from its design.
        EXPECT_FALSE(Loaded("Form28"));
        // An empty message log proves that neither menu asked anything before leaving.
        EXPECT_TRUE(platform.messages().empty());
    }
}

// The close box asks the exit question, unlike the two menus. The scripted Cancel answer must
// leave the record showing, with exactly one message asked.
TEST_F(StudRecordCommands, CloseBoxAsksTheExitQuestion)
{
    ShowRecord();
    // This queues Cancel as the answer to that prompt and title; a different prompt text would not
    // match it.
    platform.ExpectMessage({MsgAnswer::Cancel, "Do you wish to exit Kelvorin?", "Kelvorin"});
    forms::user::CloseBox(Record());
    EXPECT_TRUE(Showing("Form28"));
    // Exactly one message means the close box asked once and nothing followed the Cancel.
    EXPECT_EQ(platform.messages().size(), 1u);
}

// "Print" and the menu's "Print" hand the record to the report header
// form as the stud record; the record stays under it.
TEST_F(StudRecordCommands, PrintShowsTheReportHeaderForm)
{
    // The button and the menu entry must behave alike, so each one runs against a freshly shown
    // record.
    for (const char* control : {"CmdPrint", "MnuPrint"}) {
        SCOPED_TRACE(control);
        ShowRecord();
        // The dispatch is preset to Beam so that finding Stud afterwards proves the click set it,
        // rather than it already holding Stud.
        app.printing.print_dispatch = state::RecordKind::Beam;
        Click("Form28", control);
        EXPECT_TRUE(Showing("Form7"));
        // The header form opens over the record, and the record stays shown beneath it.
        EXPECT_TRUE(Showing("Form28"));
        EXPECT_EQ(app.printing.print_dispatch, state::RecordKind::Stud);
        EXPECT_EQ(Form("Form7").Ctl("Text3").Text(), "W-1");
        // The header form is hidden so that the next pass starts with only the record showing.
        Run([&] { Form("Form7").Hide(); });
    }
}

}  // namespace
}  // namespace kelvorin::testing
