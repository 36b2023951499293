// The criteria form's menu bar as far as its commands stand, its close box
// and the focus rule of its identification boxes.

#include <string>
#include <vector>

#include "form1_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

// Collects the menu items directly under parent in their order; nullptr stands for the menu bar.
// Controls of other kinds are skipped, and a shortcut follows the caption after a tab, e.g.
// "&New\tCtrl+N".
std::vector<std::string> Captions(forms::Form& form, const forms::Control* parent)
{
    std::vector<std::string> captions;
    for (forms::Control* item : form.ChildrenOf(parent)) {
        if (item->Kind() != forms::ControlKind::Menu) continue;
        // The shortcut after a tab, as the menu shows it.
        const std::string shortcut = forms::ShortcutText(item->MenuShortcut());
        captions.push_back(item->Caption() + (shortcut.empty() ? "" : "\t" + shortcut));
    }
    return captions;
}

TEST_F(Form1Test, MenuBarHoldsTheItemsWhoseCommandsStand)
{
    EXPECT_EQ(Captions(Criteria(), nullptr),
              (std::vector<std::string>{"&File", "&Goto", "C&alculator", "&Options", "&Columns", "&Notches", "&Help", "E&xit"}));
    // Separators appear as "-" captions, so their places in the list are checked too.
    EXPECT_EQ(Captions(Criteria(), &Ctl("MnuFile")),
              (std::vector<std::string>{"&New\tCtrl+N", "-", "&Save Criteria...\tCtrl+S",
                                        "&Load Criteria...\tCtrl+L", "Load and Print...\tCtrl+P", "-",
                                        "Load Data&Record...\tCtrl+R", "Open File &Manager...\tCtrl+M", "-",
                                        "E&xit Kelvorin"}));
    EXPECT_EQ(Captions(Criteria(), &Ctl("MnuGoto")), (std::vector<std::string>{"&DataRecord\tF4"}));
    EXPECT_EQ(Captions(Criteria(), &Ctl("Option")), (std::vector<std::string>{"Set &Defaults..."}));
}

// "E&xit" on the bar, "E&xit Kelvorin" in the File menu and the close box
// ask the same question; Cancel keeps the form as it stands.
TEST_F(Form1Test, EveryWayOutAsksTheExitQuestionAndCancelKeepsTheForm)
{
    forms::user::Type(Ctl("Proj"), "Garage");
    SetByCode("Span", -1, "14");
    // The same question must come from each of the three ways out.
    const std::vector<std::function<void()>> ways{
        [&] { Click("Form1", "MnuexitKV"); },
        [&] { Click("Form1", "MnuExit"); },
        [&] { forms::user::CloseBox(Criteria()); },
    };
    for (const auto& leave : ways) {
        // Each expected message gives the Cancel answer and is checked for its prompt, title, icon
        // and buttons.
        platform.ExpectMessage({MsgAnswer::Cancel, "Do you wish to exit Kelvorin?", "Kelvorin",
                                platform::MsgIcon::Question, platform::MsgButtons::OkCancel});
        leave();
        EXPECT_FALSE(app.forms().Ended());
        ASSERT_TRUE(Showing("Form1"));
        EXPECT_EQ(Ctl("Proj").Text(), "Garage");
        EXPECT_EQ(Ctl("Span").Text(), "14");
    }
    // Only an answer is queued here. OK on the close box ends the application.
    platform.QueueAnswer(MsgAnswer::Ok);
    forms::user::CloseBox(Criteria());
    EXPECT_TRUE(app.forms().Ended());
}

TEST_F(Form1Test, HelpHidesTheFormAndItsReturnShowsItAgain)
{
    // The caption is set by code, so the caption checked after the help form closes shows the
    // activation ran again.
    Run([&] { Criteria().SetCaption("before help"); });
    Click("Form1", "MnuHelp");
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_FALSE(Showing("Form1"));
    // The help form keeps the caller's name, and its exit shows that form again.
    EXPECT_EQ(app.session.help_caller_name, "Form1");

    Click("Form12", "mnuHelpexit");
    EXPECT_TRUE(Showing("Form1"));
    // The help form's exit unloads it, not just hides it.
    EXPECT_FALSE(Loaded("Form12"));
    // Shown again, the form ran its activation.
    EXPECT_EQ(Criteria().Caption(), " Kelvorin Criteria Form 1  NDS 2018");
}

TEST_F(Form1Test, SetDefaultsShowsTheDefaultSettingsFormBesideTheCriteriaForm)
{
    Click("Form1", "mnudefaultSet");
    EXPECT_TRUE(Showing("Form13"));
    // Unlike help, the default settings form opens without hiding the criteria form.
    EXPECT_TRUE(Showing("Form1"));
}

TEST_F(Form1Test, ShortcutsRunTheirItemsOnlyWhileTheyCanBeChosen)
{
    int dataRecordRuns = 0;
    // The item's handler is replaced so the test can count how many times F4 runs it.
    Ctl("MnuDataRecord").on_click = [&](forms::Control&) { ++dataRecordRuns; };
    forms::user::Key(Ctl("Span"), forms::keys::kF4);
    EXPECT_EQ(dataRecordRuns, 0);  // disabled since the load's reset
    Run([&] { Ctl("MnuDataRecord").SetEnabled(true); });
    forms::user::Key(Ctl("Span"), forms::keys::kF4);
    EXPECT_EQ(dataRecordRuns, 1);

    // The File Manager shortcut asks first. Cancel must leave no folder launched.
    platform.ExpectMessage({MsgAnswer::Cancel, "WINDOWS EXPLORER", "Kelvorin", {}, {}});
    forms::user::Key(Ctl("Proj"), 'M', 2);
    EXPECT_TRUE(platform.launchedFolders().empty());
}

TEST_F(Form1Test, EnteringAnIdentificationBoxSelectsItsText)
{
    for (const char* name : {"Proj", "ID", "Descrip"}) {
        SetByCode(name, -1, "Beam 7");
        // Focus moves away first so that each entry into the box is a real focus change. The whole
        // text must then be selected from position 0.
        forms::user::Focus(Ctl("Span"));
        forms::user::Focus(Ctl(name));
        EXPECT_EQ(Ctl(name).SelStart(), 0) << name;
        EXPECT_EQ(Ctl(name).SelText(), "Beam 7") << name;
    }
}

}  // namespace
}  // namespace kelvorin::testing
