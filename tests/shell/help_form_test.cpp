// The help form's contents page, its menus and its commands: topics, the
// load entry diagram, "&About", "&Back to Contents Table" and "&Print
// Screen"; and help from the criteria form with a topic read, and back.

#include <string>
#include <vector>

#include "app_fixture.h"
#include "shell/help_form.h"
#include "shell/start_program.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

// Each test opens the help form, Form12, from Form8's Command2. Text1 is the topic box.
class HelpFormTest : public AppTest {
protected:
    void SetUp() override
    {
        shell::StartProgram(app);
        Click("Form8", "Command2");
    }
    forms::Form& Help() { return Form("Form12"); }
    forms::Control& Topic() { return Help().Ctl("Text1"); }

    // Collects the captions of the given controls in their order, for whole-list comparisons.
    std::vector<std::string> Captions(const std::vector<forms::Control*>& controls)
    {
        std::vector<std::string> captions;
        for (const forms::Control* control : controls) captions.push_back(control->Caption());
        return captions;
    }
};

TEST_F(HelpFormTest, ContentsPageHoldsSixteenTopicsInTwoColumnsOfEight)
{
    // The first eight pairs fill the left column from top to bottom and the next eight fill the
    // right column.
    const std::vector<std::pair<const char*, const char*>> topics = {
        {"Contents1", "   License Agreement"},
        {"Contents2", "   Recommended Books"},
        {"Contents3", "   An Overview of Kelvorin"},
        {"Contents4", "   Navigation in Kelvorin"},
        {"Contents5", "   Wood Abbreviations and Symbols"},
        {"Contents6", "   Wood Species, Grades, and Sizes"},
        {"Contents7", "   Custom Values and SCL's (LVL, PSL, LSL)"},
        {"Contents8", "   NDS The National Design Specification"},
        {"Contents9", "   How to Enter Loads, Basic Terms"},
        {"Contents14", "   View a Load Entry Diagram"},
        {"Contents10", "   Wood Modifiers and Adjustments"},
        {"Contents11", "   Flow of Calculations"},
        {"Contentssteel", "   Steel Beam Design"},
        {"ContentsColumns", "   Wood and Steel Column and Stud Design"},
        {"Contents12", "   Printing Beam Reports"},
        {"Contents13", "   Setting Defaults and Saving Your Work"},
    };
    // Line1 and Line2 mark the top and bottom of the block that every topic label must lie inside.
    const float line1 = Help().Ctl("Line1").Y1();
    const float line2 = Help().Ctl("Line2").Y1();
    for (std::size_t row = 0; row < topics.size(); ++row) {
        const forms::Control& label = Help().Ctl(topics[row].first);
        EXPECT_EQ(label.Caption(), topics[row].second);
        EXPECT_EQ(label.GetFont(), (forms::Font{"MS Sans Serif", 8.25f, true, false, false})) << row;
        EXPECT_EQ(label.ForeColor(), forms::kDarkGreen) << row;
        EXPECT_GT(label.Top(), line1) << row;
        EXPECT_LT(label.Top() + label.Height(), line2) << row;
        // Each column runs from top to bottom; the right one beside the left.
        const forms::Control& beside = Help().Ctl(topics[row % 8].first);
        // Rows 0 and 8 start a column, so they have no label above them to compare with.
        if (row % 8 > 0) {
            EXPECT_GT(label.Top(), Help().Ctl(topics[row - 1].first).Top()) << row;
        }
        if (row >= 8) {
            // A right-column label has the same top as its left neighbour and starts at or after
            // that neighbour's right edge.
            EXPECT_EQ(label.Top(), beside.Top()) << row;
            EXPECT_GE(label.Left(), beside.Left() + beside.Width()) << row;
        }
    }
    EXPECT_EQ(Help().Ctl("Label1").Caption(), "Welcome to the Kelvorin Manual");
    // Label3 sits above the block and Label2 sits below it.
    EXPECT_LT(Help().Ctl("Label3").Top(), line1);
    EXPECT_GT(Help().Ctl("Label2").Top(), line2);
    EXPECT_TRUE(Help().Has("Image1"));
}

TEST_F(HelpFormTest, MenuBarRunsFileContentsAboutAndExitHelp)
{
    std::vector<forms::Control*> bar;
    // ChildrenOf(nullptr) gives the top-level controls in order. Keeping only the menus gives the
    // menu bar.
    for (forms::Control* control : Help().ChildrenOf(nullptr))
        if (control->Kind() == forms::ControlKind::Menu) bar.push_back(control);
    EXPECT_EQ(Captions(bar), (std::vector<std::string>{"&File", "&Contents", "&About", "E&xit Help"}));
    EXPECT_EQ(Captions(Help().ChildrenOf(&Help().Ctl("Mnufile"))),
              (std::vector<std::string>{"&Print Screen", "E&xit Help"}));
    EXPECT_EQ(Captions(Help().ChildrenOf(&Help().Ctl("MnuContents"))),
              (std::vector<std::string>{"&Back to Contents Table", "-", "&License Agreement", "&Recommended Books",
                                        "&Overview", "&Navigation", "&Abbreviations (Wood)",
                                        "&Species, Grades, Sizes (Wood)", "C&ustom Beam Values",
                                        "NDS (In &Grade Testing Program)", "&How to Enter Loads",
                                        "&Modifiers and Adjustments", "&Flow of Calculations", "St&eel Beam Design",
                                        "&Wood and Steel Columns", "&Printing Beam Reports",
                                        "Set Defaults and Saving &Work"}));
    // The separator item in the contents menu has the caption "-".
    EXPECT_EQ(Help().Ctl("ahyphen").Caption(), "-");
}

TEST_F(HelpFormTest, TheTopicBoxIsReadOnly)
{
    EXPECT_TRUE(Topic().Locked());
    EXPECT_TRUE(Topic().MultiLine());
}

TEST_F(HelpFormTest, BackToContentsHidesTheTopicKeepingItsText)
{
    // Opening a topic stores text that Back must hide but keep.
    Click("Form12", "Books");
    const std::string books = Topic().Text();
    ASSERT_FALSE(books.empty());

    Click("Form12", "BackContents");
    EXPECT_FALSE(Topic().Visible());
    EXPECT_EQ(Topic().Text(), books);

    // Again while the contents page shows: nothing changes.
    Click("Form12", "BackContents");
    EXPECT_FALSE(Topic().Visible());
    EXPECT_EQ(Topic().Text(), books);
    EXPECT_TRUE(Showing("Form12"));

    // A different label shows the box again, this time with the other topic's text.
    Click("Form12", "Contents4");
    EXPECT_TRUE(Topic().Visible());
    EXPECT_NE(Topic().Text(), books);
}

TEST_F(HelpFormTest, LoadEntryDiagramShowsItsFormAndLeavesHelpAsItWas)
{
    Click("Form12", "Contents3");
    const std::string overview = Topic().Text();

    // The diagram label opens Form9 beside the help form and leaves the topic shown and unchanged.
    Click("Form12", "Contents14");

    EXPECT_TRUE(Showing("Form9"));
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_TRUE(Topic().Visible());
    EXPECT_EQ(Topic().Text(), overview);
}

TEST_F(HelpFormTest, AboutShowsTheAcknowledgementsBesideHelp)
{
    Click("Form12", "Contents2");
    // About shows Form15 while the topic read before stays visible.
    Click("Form12", "About");
    EXPECT_TRUE(Showing("Form15"));
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_TRUE(Topic().Visible());
}

TEST_F(HelpFormTest, PrintScreenPrintsTheHelpFormAsItShows)
{
    Click("Form12", "Contents11");
    Click("Form12", "Mnuprintscreen");
    // A print that succeeds records Form12 once and shows no message.
    EXPECT_EQ(platform.printedForms(), std::vector<std::string>{"Form12"});
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_TRUE(Topic().Visible());
}

TEST_F(HelpFormTest, PrintScreenThatFailsSaysSoAndLeavesHelpAsItWas)
{
    Click("Form12", "Contents11");
    const std::string flow = Topic().Text();
    // ExpectMessage supplies the reply and gives the exact prompt, title, icon and buttons of the
    // failure message.
    platform.SetPrintFormFails(true);
    platform.ExpectMessage({MsgAnswer::Ok, "The screen could not be printed.", "Kelvorin", platform::MsgIcon::None,
                            platform::MsgButtons::Ok});

    Click("Form12", "Mnuprintscreen");

    EXPECT_EQ(LastMessage().prompt, "The screen could not be printed.");
    EXPECT_TRUE(platform.printedForms().empty());
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_TRUE(Topic().Visible());
    EXPECT_EQ(Topic().Text(), flow);
}

TEST_F(HelpFormTest, LicenceButtonOpensTheAgreementItself)
{
    // Help is closed first, so Command7 opens it afresh on the licence. rfind(..., 0) == 0 checks
    // that the text starts with this prefix.
    Click("Form12", "MnuExit");
    Click("Form8", "Command7");
    EXPECT_TRUE(Topic().Visible());
    EXPECT_EQ(Topic().Text().rfind("KELVORIN END USER LICENSE AGREEMENT\r\n", 0), 0u);
    Click("Form12", "Contents1");
    const std::string fromLabel = Topic().Text();
    Click("Form12", "Books");
    // The License menu item gives the same text as the Contents1 label.
    Click("Form12", "License");
    EXPECT_EQ(Topic().Text(), fromLabel);

    // Exiting help shows Form8 again and unloads Form12.
    Click("Form12", "mnuHelpexit");
    EXPECT_TRUE(Showing("Form8"));
    EXPECT_FALSE(Loaded("Form12"));
}

TEST_F(AppTest, HelpFromTheCriteriaFormReturnsItsEntriesAndReopensOnTheContentsPage)
{
    shell::StartProgram(app);
    Click("Form8", "Command1");
    // The typed project name must survive the trip into help and back.
    forms::user::Type(Form("Form1").Ctl("Proj"), "Garage");

    Click("Form1", "MnuHelp");
    forms::Control& topic = Form("Form12").Ctl("Text1");
    // Help opens on the contents page, and the criteria form is hidden while help shows.
    EXPECT_FALSE(topic.Visible());
    Click("Form12", "Adjust");
    EXPECT_TRUE(topic.Visible());
    EXPECT_FALSE(Showing("Form1"));

    Click("Form12", "mnuHelpexit");
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_EQ(Form("Form1").Ctl("Proj").Text(), "Garage");
    EXPECT_FALSE(Loaded("Form12"));

    Click("Form1", "MnuHelp");
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_FALSE(Form("Form12").Ctl("Text1").Visible());
    // help_caller_name records the criteria form as the form that called help.
    EXPECT_EQ(app.session.help_caller_name, "Form1");
}

}  // namespace
}  // namespace kelvorin::testing
