// The size buttons put the row's breadth and the button's depth into the
// size boxes (an empty caption empties the depth) and send the focus to the
// name. An SCL button goes on to "OK Test", or asks for "OK Calc" first.

#include <gtest/gtest.h>

#include <string>

#include "entries_fixture.h"
#include "scl_fixture.h"

namespace kelvorin::testing {
namespace {

struct ButtonCase {
    const char* group;
    const char* button;
    const char* breadth;
};

class SizeButtonTest : public EntriesTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SizeButtonTest, PutsItsBreadthAndDepth)
{
    const ButtonCase& c = GetParam();
    forms::user::Click(Ctl(c.group));
    Run([&] {
        Ctl(c.button).SetCaption("11-7/8");
        Ctl("Text6").SetText("old");
        Ctl("Text7").SetText("old");
    });
    forms::user::Click(Ctl(c.button));
    EXPECT_EQ(Ctl("Text6").Text(), c.breadth);
    EXPECT_EQ(Ctl("Text7").Text(), "11-7/8");
    EXPECT_TRUE(Ctl("Text5").HasFocus());

    Run([&] { Ctl(c.button).SetCaption(""); });
    forms::user::Click(Ctl(c.button));
    EXPECT_EQ(Ctl("Text6").Text(), c.breadth);
    EXPECT_EQ(Ctl("Text7").Text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SizeButtonTest,
    ::testing::Values(ButtonCase{"Wid2x", "Button2x", "2x"},
                      ButtonCase{"Wid2x", "Button22x", "(2) 2x"},
                      ButtonCase{"Wid2x", "Button32x", "(3) 2x"},
                      ButtonCase{"Wid2x", "Button42x", "(4) 2x"},
                      ButtonCase{"Wid4x", "Button4x", "4x"},
                      ButtonCase{"Wid6x", "Button6x", "6x"},
                      ButtonCase{"Wid6x", "button8x", "8x"},
                      ButtonCase{"Wid6x", "button10x", "10x"},
                      ButtonCase{"WidGLBHDR", "but32", "3-1/2x"},
                      ButtonCase{"WidGLBHDR", "But52", "5-1/2x"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.button); });

// Wid2x is the design's choice, so the tests choose it after another.
class SizeButtonsTest : public EntriesTest {
protected:
    void SetUp() override
    {
        EntriesTest::SetUp();
        Run([&] { Ctl("WidGLB").SetValue(true); });
    }
};

TEST_F(SizeButtonsTest, GlulamButtonsReadTheirLabelAsItStands)
{
    Run([&] {
        for (std::int16_t i = 0; i < 5; ++i) Ctl("ButG", i).SetCaption(std::to_string(12 + 3 * i));
    });
    const char* breadths[] = {"3-1/8x", "5-1/8x", "6-3/4x", "8-3/4x", "10-3/4x"};
    for (std::int16_t i = 0; i < 5; ++i) {
        forms::user::Click(Ctl("ButG", i));
        EXPECT_EQ(Ctl("Text6").Text(), breadths[i]);
        EXPECT_EQ(Ctl("Text7").Text(), std::to_string(12 + 3 * i));
        EXPECT_TRUE(Ctl("Text5").HasFocus());
    }
    forms::user::Click(Ctl("SPG"));
    forms::user::Click(Ctl("ButG", 4));
    EXPECT_EQ(Ctl("Text6").Text(), "10-1/2x");
}

// The SCL buttons stand on the form shown for the SCL group.
class SclButtonsTest : public SclFormTest {
protected:
    void SetUp() override
    {
        SclFormTest::SetUp();
        Run([&] {
            for (std::int16_t i = 0; i < 5; ++i) Ctl("LVLbut", i).SetVisible(true);
            Ctl("LVLbut", 2).SetCaption("11-7/8");
            Ctl("Text6").SetText("3-1/2x");
            Ctl("Text7").SetText("14");
            Ctl("Label16").SetCaption("A finding of the last sizing");
        });
    }
    // The click copies column 2's breadth and depth and the product of the
    // list (the first one, chosen at the first showing); the new name makes
    // "OK Test" the default button and clears the sizing's finding.
    void ExpectColumnTwoCopied()
    {
        EXPECT_EQ(Text("Text6") + "|" + Text("Text7") + "|" + Text("Text5"), "(3) 1-3/4x|11-7/8|2.0E BC Versa-Lam 2800");
        EXPECT_EQ(Ctl("Label16").Caption(), "");
        EXPECT_EQ(Form2().DefaultButton(), &Ctl("CmdTest"));
    }
};

TEST_F(SclButtonsTest, WithOKTestAvailableTheFocusGoesToIt)
{
    Run([&] { Ctl("CmdTest").SetEnabled(true); });
    forms::user::Click(Ctl("LVLbut", 2));
    ExpectColumnTwoCopied();
    EXPECT_TRUE(Ctl("CmdTest").HasFocus());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(SclButtonsTest, WithoutOKTestItAsksForCalc)
{
    Run([&] { Ctl("CmdTest").SetEnabled(false); });
    Expect("Please click the 'Calculate' button", platform::MsgIcon::Exclamation);
    forms::user::Click(Ctl("LVLbut", 2));
    ExpectColumnTwoCopied();
    EXPECT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_TRUE(Showing("Form2"));
}

}  // namespace
}  // namespace kelvorin::testing
