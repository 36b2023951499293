// The lumber kind check boxes: Southern Pine values exclude MEL and MSR,
// MEL and MSR exclude each other. Setting a box from code runs its rule, so
// the chains end in the states the rules' orders give.

#include <gtest/gtest.h>

#include "entries_fixture.h"

namespace kelvorin::testing {
namespace {

class LumberCheckBoxesTest : public EntriesTest {
protected:
    void SetUp() override
    {
        EntriesTest::SetUp();
        Run([&] { Ctl("CmdTest").SetEnabled(true); });
    }
    std::int16_t MelFlag() const { return app.design_values.mel_lumber_flag; }
    std::int16_t MsrFlag() const { return app.design_values.msr_lumber_flag; }
};

TEST_F(LumberCheckBoxesTest, MelAloneSetsItsFlagAndLocksSouthernPine)
{
    forms::user::Click(Ctl("MELCheckbox"));
    EXPECT_EQ(Ctl("MELCheckbox").Value(), 1);
    EXPECT_EQ(MelFlag(), -1);
    EXPECT_FALSE(Ctl("CustomIngradeSP").Enabled());
    EXPECT_FALSE(Ctl("CmdTest").Enabled());
    forms::user::Click(Ctl("MELCheckbox"));
    EXPECT_EQ(MelFlag(), 0);
    EXPECT_TRUE(Ctl("CustomIngradeSP").Enabled());
}

// With one kind checked, checking the other unchecks the first, whose rule
// then frees the Southern Pine box again.
TEST_F(LumberCheckBoxesTest, CheckingMelWithMsrCheckedLeavesMelAlone)
{
    forms::user::Click(Ctl("MSRCheckbox"));
    forms::user::Click(Ctl("MELCheckbox"));
    EXPECT_EQ(Ctl("MELCheckbox").Value(), 1);
    EXPECT_EQ(MelFlag(), -1);
    EXPECT_EQ(Ctl("MSRCheckbox").Value(), 0);
    EXPECT_EQ(MsrFlag(), 0);
    EXPECT_FALSE(Ctl("CustomIngradeSP").IsChecked());
    EXPECT_TRUE(Ctl("CustomIngradeSP").Enabled());
}

TEST_F(LumberCheckBoxesTest, CheckingMsrWithMelCheckedLeavesMsrAlone)
{
    forms::user::Click(Ctl("MELCheckbox"));
    forms::user::Click(Ctl("MSRCheckbox"));
    EXPECT_EQ(Ctl("MSRCheckbox").Value(), 1);
    EXPECT_EQ(MsrFlag(), -1);
    EXPECT_EQ(Ctl("MELCheckbox").Value(), 0);
    EXPECT_EQ(MelFlag(), 0);
    EXPECT_FALSE(Ctl("CustomIngradeSP").IsChecked());
    EXPECT_TRUE(Ctl("CustomIngradeSP").Enabled());
}

// As loading a custom values file sets it: the MSR rule runs at 0 first.
TEST_F(LumberCheckBoxesTest, SouthernPineSetWithMsrCheckedClearsBothKinds)
{
    forms::user::Click(Ctl("MSRCheckbox"));
    Run([&] { Ctl("CmdTest").SetEnabled(true); });
    SetValue("CustomIngradeSP", 1);
    EXPECT_TRUE(Ctl("CustomIngradeSP").IsChecked());
    for (const char* box : {"MSRCheckbox", "MELCheckbox"}) {
        EXPECT_EQ(Ctl(box).Value(), 0) << box;
        EXPECT_FALSE(Ctl(box).Enabled()) << box;
    }
    EXPECT_EQ(MsrFlag(), 0);
    EXPECT_EQ(MelFlag(), 0);
    EXPECT_FALSE(Ctl("CmdTest").Enabled());  // by the MSR rule
}

TEST_F(LumberCheckBoxesTest, SouthernPineAloneLeavesOKTestAsItWas)
{
    forms::user::Click(Ctl("CustomIngradeSP"));
    EXPECT_TRUE(Ctl("CmdTest").Enabled());
    EXPECT_FALSE(Ctl("MSRCheckbox").Enabled());
    EXPECT_FALSE(Ctl("MELCheckbox").Enabled());
    forms::user::Click(Ctl("CustomIngradeSP"));
    EXPECT_TRUE(Ctl("MSRCheckbox").Enabled());
    EXPECT_TRUE(Ctl("MELCheckbox").Enabled());
    EXPECT_TRUE(Ctl("CmdTest").Enabled());
}

// Through the rules at most one of MEL and MSR is ever checked.
TEST_F(LumberCheckBoxesTest, NeverBothKinds)
{
    for (const char* box : {"MSRCheckbox", "MELCheckbox", "MSRCheckbox", "MSRCheckbox", "MELCheckbox"}) {
        forms::user::Click(Ctl(box));
        EXPECT_FALSE(Ctl("MSRCheckbox").Value() == 1 && Ctl("MELCheckbox").Value() == 1);
        EXPECT_EQ(MsrFlag(), Ctl("MSRCheckbox").Value() == 1 ? -1 : 0);
        EXPECT_EQ(MelFlag(), Ctl("MELCheckbox").Value() == 1 ? -1 : 0);
    }
}

}  // namespace
}  // namespace kelvorin::testing
