// The custom values form's design and its own commands: frames, result
// labels and menus in their places, the rows a load sets, the back menu,
// the name check of "Save..." and the close box.

#include <vector>

#include "shown_form_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;

class FormDesign : public ShownFormTest {};

TEST_F(FormDesign, FramesAndResultLabelsStandWhereTheyBelong)
{
    struct Place {
        const char* name;
        float left, top, width, height;
    };
    const Place frames[] = {{"Frame3D4", 720, 360, 9075, 1275},
                            {"Frame3D2", 720, 240, 9075, 1395},
                            {"Frame3D1", 720, 1800, 9075, 1755},
                            {"Frame3D3", 720, 3840, 9075, 2700}};
    for (const Place& p : frames) {
        SCOPED_TRACE(p.name);
        const forms::Control& frame = Ctl(p.name);
        EXPECT_EQ(frame.Left(), p.left);
        EXPECT_EQ(frame.Top(), p.top);
        EXPECT_EQ(frame.Width(), p.width);
        EXPECT_EQ(frame.Height(), p.height);
    }
    const std::pair<const char*, float> results[] = {{"Reac1", 1560}, {"Reac2", 3840}, {"MOMENT", 6120}};
    for (const auto& [name, left] : results) {
        EXPECT_EQ(Ctl(name).Left(), left) << name;
        EXPECT_EQ(Ctl(name).Top(), 6600) << name;
        EXPECT_EQ(Ctl(name).Container(), nullptr) << name;
    }
    EXPECT_EQ(Form2().Caption(), " Kelvorin     Custom Values Form 2");
}

TEST_F(FormDesign, MenuBarStartsWithBack)
{
    std::vector<std::string> bar;
    std::vector<std::string> file;
    for (forms::Control* control : Form2().Controls()) {
        if (control->Kind() != forms::ControlKind::Menu) continue;
        if (control->Container() == nullptr) bar.push_back(control->Caption());
        if (control->Container() == &Ctl("MnuFile")) file.push_back(control->Caption());
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"<- &Back", "&File", "&Goto", "&Help"}));
    EXPECT_EQ(file, (std::vector<std::string>{"&Save Values...", "&Load Values...", "File &Manager...", "-", "E&xit"}));
    EXPECT_EQ(Ctl("MnuCriteria").Caption(), "Criteria Form&1");
    EXPECT_EQ(Ctl("MnuCriteria").Container(), &Ctl("MnuGoto"));
    EXPECT_EQ(Ctl("MnuCriteria").MenuShortcut(), forms::Shortcut::F(1));
    EXPECT_EQ(Ctl("FileManager").MenuShortcut(), forms::Shortcut::Ctrl('M'));
}

// A load sets the 2x group's rows; every other row waits for its group.
TEST_F(FormDesign, ALoadShowsTheTwoByRowsOnly)
{
    Group(kCustomValues);
    Show();
    for (const char* shown : {"Button2x", "Button22x", "Button32x", "Button42x", "Label22", "Label25"}) {
        EXPECT_TRUE(Ctl(shown).Visible()) << shown;
    }
    for (const char* hidden : {"Button4x", "Button6x", "button8x", "button10x", "Label26", "Label7", "Label21",
                               "Label28", "but32", "But52", "Label14", "Label31"}) {
        EXPECT_FALSE(Ctl(hidden).Visible()) << hidden;
    }
    for (std::int16_t i = 0; i < 5; ++i) EXPECT_FALSE(Ctl("ButG", i).Visible());
    EXPECT_EQ(Ctl("Moresizes").Caption(), "");
    EXPECT_EQ(app.scl.back_from_report_flag, 0);
}

// Back to the criteria form: the message line emptied, the rest kept; the
// next showing runs again.
TEST_F(FormDesign, BackAndCriteriaMenusLeaveForTheCriteriaForm)
{
    Group(kCustomValues);
    for (const char* item : {"backmnu", "MnuCriteria"}) {
        SCOPED_TRACE(item);
        Show();
        Set("Text1", "1200");
        Run([&] { Ctl("Label16").SetCaption("No beam depths"); });
        Click("Form2", item);
        EXPECT_TRUE(Showing("Form1"));
        EXPECT_FALSE(Showing("Form2"));
        EXPECT_EQ(Ctl("Label16").Caption(), "");
        EXPECT_EQ(Ctl("Text1").Text(), "1200");
    }
}

// "Save..." asks for a name first; blanks are a name. The menu item saves
// without asking.
TEST_F(FormDesign, SaveButtonChecksTheName)
{
    Group(kCustomValues);
    Show();
    platform.ExpectMessage({MsgAnswer::Ok,
                            "Please enter the species name and grade designation (below) for your custom values "
                            "before saving.",
                            "Kelvorin", MsgIcon::None});
    Click("Form2", "SaveVal");
    EXPECT_TRUE(platform.fileDialogs().empty());

    Set("Text5", "   ");
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "Custom Values were Not saved to a file."});
    Click("Form2", "SaveVal");
    EXPECT_EQ(platform.fileDialogs().size(), 1u);

    Set("Text5", "");
    platform.QueueFileCancel();
    platform.ExpectMessage({MsgAnswer::Ok, "Custom Values were Not saved to a file."});
    Click("Form2", "MnuSaveCustom");
    EXPECT_EQ(platform.fileDialogs().size(), 2u);
}

TEST_F(FormDesign, CloseBoxAsksAndCancelKeepsTheForm)
{
    Group(kCustomValues);
    Show();
    Set("Text1", "1200");
    platform.ExpectMessage({MsgAnswer::Cancel, "Do you wish to exit Kelvorin?"});
    Run([&] { forms::user::CloseBox(Form2()); });
    EXPECT_TRUE(Showing("Form2"));
    EXPECT_EQ(Ctl("Text1").Text(), "1200");
    EXPECT_FALSE(app.forms().Ended());
}

// The help menu leaves for the help form, whose exit shows the form again.
TEST_F(FormDesign, HelpComesBackToTheForm)
{
    Group(kCustomValues);
    Show();
    Click("Form2", "MnuHelp");
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_FALSE(Showing("Form2"));
    EXPECT_EQ(app.session.help_caller_name, "Form2");
}

}  // namespace
}  // namespace kelvorin::testing
