// The steel selection form's ways out: back to the criteria form (the form
// and the report unloaded, so the next "OK Calculate" starts a new list),
// help and back, the exit question from "E&xit" and the close box, and
// the keys that reach them.

#include <gtest/gtest.h>

#include "steel_form_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

class BackToCriteria : public SteelFormTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BackToCriteria, UnloadsTheFormAndTheReport)
{
    CalculateWithList(16);
    Click("Form22", "Morebutton");
    Run([&] { Form22().Ctl("StlChoice").SetText("W 12x 26"); });
    Click("Form22", "CmdOK");
    Click("Form5", "backmnu");
    ASSERT_TRUE(Showing("Form22"));

    Click("Form22", GetParam());
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Loaded("Form22"));
    EXPECT_FALSE(Loaded("Form5"));

    // "OK Calculate" finds the form as its design leaves it: no row of the
    // old list, the first page, no "Return".
    Calculate();
    ASSERT_TRUE(Showing("Form22"));
    for (std::int16_t row = 0; row < 16; ++row) EXPECT_EQ(Caption("StlPick", row).find("pick"), std::string::npos);
    EXPECT_EQ(app.session.steel_more_page_flag, 0);
    EXPECT_FALSE(Form22().Ctl("Backbutton").Enabled());
}

INSTANTIATE_TEST_SUITE_P(Steel, BackToCriteria, ::testing::Values("backmnu", "MnuCriteria"),
                         [](const auto& info) { return std::string(info.param); });

// Help hides the form and "E&xit Help" shows it again, its page kept.
TEST_F(SteelFormTest, HelpGoesAndComesBack)
{
    CalculateWithList(16);
    Click("Form22", "Morebutton");
    Click("Form22", "MnuHelp");
    EXPECT_TRUE(Showing("Form12"));
    EXPECT_FALSE(Showing("Form22"));
    EXPECT_TRUE(Loaded("Form22"));
    EXPECT_EQ(app.session.help_caller_name, "Form22");

    Click("Form12", "MnuExit");
    EXPECT_TRUE(Showing("Form22"));
    EXPECT_FALSE(Loaded("Form12"));
    EXPECT_EQ(Caption("StlPick", 0), "pick 8");
    EXPECT_TRUE(Form22().Ctl("Backbutton").Enabled());
}

struct ExitCase {
    const char* name;
    bool close_box;  // else "E&xit"
    MsgAnswer answer;
};

class ExitQuestion : public SteelFormTest, public ::testing::WithParamInterface<ExitCase> {};

// Cancel keeps the form (the close box never closes it); OK ends the
// program.
TEST_P(ExitQuestion, AsksAndKeepsTheFormOnCancel)
{
    const ExitCase& c = GetParam();
    CalculateWithList(3);
    platform.ExpectMessage({c.answer, "Do you wish to exit Kelvorin?"});
    if (c.close_box) {
        forms::user::CloseBox(Form22());
    } else {
        Click("Form22", "MnuExit");
    }
    const bool ended = c.answer == MsgAnswer::Ok;
    EXPECT_EQ(app.forms().Ended(), ended);
    if (!ended) {
        EXPECT_TRUE(Showing("Form22"));
        EXPECT_EQ(Caption("StlPick", 2), "pick 2");
    }
}

INSTANTIATE_TEST_SUITE_P(Steel, ExitQuestion,
                         ::testing::Values(ExitCase{"CloseBoxCancel", true, MsgAnswer::Cancel},
                                           ExitCase{"CloseBoxOk", true, MsgAnswer::Ok},
                                           ExitCase{"ExitCancel", false, MsgAnswer::Cancel},
                                           ExitCase{"ExitOk", false, MsgAnswer::Ok}),
                         [](const auto& info) { return std::string(info.param.name); });

// The form has no default button: Enter in the entry tests nothing, Enter
// on "OK Test" presses it. Alt+B is "<- &Back".
TEST_F(SteelFormTest, TheKeysOfTheEntryAndTheMenus)
{
    CalculateWithList(3);
    forms::Control& entry = Form22().Ctl("StlChoice");
    forms::user::Focus(entry);
    forms::user::Type(entry, "W 12x 26");
    forms::user::Key(entry, forms::keys::kReturn);
    EXPECT_TRUE(check.tested.empty());
    forms::user::Focus(Form22().Ctl("CmdOK"));
    forms::user::Key(Form22().Ctl("CmdOK"), forms::keys::kReturn);
    EXPECT_EQ(check.tested, std::vector<std::string>{"W 12x 26"});
    EXPECT_TRUE(Showing("Form5"));
    Click("Form5", "backmnu");

    forms::user::Key(Form22().Ctl("StlChoice"), 'B', forms::keys::kAltMask);
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Loaded("Form22"));
}

}  // namespace
}  // namespace kelvorin::testing
