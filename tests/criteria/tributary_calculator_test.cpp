// "Multiply and Insert" of the tributary calculator: area loads times the
// tributary width into the uniform load boxes, or the message that says
// what is missing.

#include <gtest/gtest.h>

#include "form1_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

class TributaryTest : public Form1Test {
public:
    // TributaryTest drives the calculator the way a user would, by selecting, pasting and deleting
    // in the boxes and then clicking the insert button.
    void Enter(const char* box, const std::string& text)
    {
        // Everything already in the box is selected first, so the entry replaces the previous text
        // instead of adding to it. An empty text is entered by deleting the selection rather than
        // by pasting.
        forms::Control& control = Ctl(box);
        forms::user::Select(control, 0, static_cast<std::int32_t>(control.Text().size()));
        if (text.empty()) {
            forms::user::DeleteForward(control);
        } else {
            forms::user::Paste(control, text);
        }
    }
    // Live load goes to Text1, total load to Text2 and tributary width to Tribute, in that order,
    // each through Enter.
    void Fill(const std::string& live, const std::string& total, const std::string& width)
    {
        Enter("Text1", live);
        Enter("Text2", total);
        Enter("Tribute", width);
    }
    // Command3D25 is the "Multiply and Insert" button. Its fore colour shows whether typed entries
    // are still waiting to be applied.
    void Insert() { Click("Form1", "Command3D25"); }
};

struct InsertCase {
    const char* live;
    const char* total;
    const char* width;
    const char* uniform_live;
    const char* uniform;
};

TEST_F(TributaryTest, InsertsTheProductsAndEnablesOkCalculate)
{
    // Each uniform value is the area load times the width, for example 12.5 x 1.5 = 18.75 and 20 x
    // 1.5 = 30. A live load of 0 leaves LUNIF empty, the same as a blank one.
    const InsertCase cases[] = {
        {"", "50", "16", "", "800"},          // no live area load: LUNIF stays empty
        {"40", "40", "16", "640", "640"},    // equal loads pass
        {"12.5", "20", "1.5", "18.75", "30"},
        {"0", "50", "2", "", "100"},
    };
    // The cases run in sequence on one form. Each Fill overwrites the previous case's entries, and
    // CmdOK must be disabled again after the typing.
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.total);
        Fill(c.live, c.total, c.width);
        // Typed entries keep "OK Calculate" disabled until they are applied.
        EXPECT_FALSE(Ctl("CmdOK").Enabled());
        EXPECT_EQ(Ctl("Command3D25").ForeColor(), forms::kDarkRed);
        Insert();
        EXPECT_EQ(Ctl("LUNIF").Text(), c.uniform_live);
        EXPECT_EQ(Ctl("UNIF").Text(), c.uniform);
        EXPECT_TRUE(Ctl("CmdOK").Enabled());
        EXPECT_EQ(Ctl("Command3D25").ForeColor(), forms::kBlack);
        // The calculator keeps its entries.
        EXPECT_EQ(Ctl("Tribute").Text(), c.width);
    }
    // None of the valid cases may raise a message box.
    EXPECT_TRUE(platform.messages().empty());
}

struct RefusalCase {
    const char* live;
    const char* total;
    const char* width;
    const char* message;
    const char* focus;
};

TEST_F(TributaryTest, SaysWhatIsMissingAndInsertsNothing)
{
    // The width is checked first, so a blank or zero width gives the width message even with an
    // empty total. Next comes a missing total, then a live load above the total (40 > 30), which
    // sends the focus to the total box.
    const RefusalCase cases[] = {
        {"", "", "", " Please enter a tributary length in feet.", "Tribute"},
        {"", "50", "0", " Please enter a tributary length in feet.", "Tribute"},
        {"", "", "16", " Please enter a total load (LL+DL) in PSF.", "Text2"},
        {"40", "30", "16",
         "Your Live Load entry is greater than your total load (LL+DL) entry.  Please adjust as necessary.", "Text2"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.message);
        Fill(c.live, c.total, c.width);
        // UNIF is set by code to a known value, so the last check shows that a refusal leaves the
        // uniform boxes untouched.
        SetByCode("UNIF", -1, "75");
        // The beep count is taken before the click, to show that the refusal message comes without
        // a beep.
        const int beeps = platform.beeps();
        platform.ExpectMessage({MsgAnswer::Ok, c.message, "Kelvorin", MsgIcon::None, MsgButtons::Ok});
        Insert();
        EXPECT_EQ(LastMessage().prompt, c.message);
        EXPECT_EQ(platform.beeps(), beeps);
        EXPECT_EQ(app.forms().ActiveControl(), &Ctl(c.focus));
        EXPECT_EQ(Ctl("UNIF").Text(), "75");
    }
}

}  // namespace
}  // namespace kelvorin::testing
