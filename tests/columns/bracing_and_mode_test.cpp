// "D1 Fully Braced" with its message, the sheathing note, and the Ke cycle.

#include <string>

#include "column_values_fixture.h"

namespace kelvorin::testing {
namespace {

// Opens the column form and picks the framing group and the bolted type. It then forces the Kf
// tick, its label and the sheathing note visible, so each test can press them.
class BracingAndMode : public ColumnValuesTest {
protected:
    void SetUp() override
    {
        ColumnValuesTest::SetUp();
        OpenColumnForm();
        Press("FramingButton");
        Press("CBoltedButton");
        // As the built-up options show them.
        Run([&] {
            for (const char* name : {"ResetKf", "ResetLabel", "SheathHelpNote"}) C(name).SetVisible(true);
        });
    }
};

// Ticking with D1 at "9" shows the message and replaces the text with "0". Unticking clears the
// box to empty rather than restoring "9".
TEST_F(BracingAndMode, TickSetsL1ToZeroWithItsMessageClearEmptiesIt)
{
    SetByProgram("cD1text", "9");
    platform.ExpectMessage({MsgAnswer::Ok,
                            "Unbraced Height of L1 should be zero as it is fully braced with sheathing.", "Kelvorin",
                            MsgIcon::None, platform::MsgButtons::Ok});
    Press("ResetKf");
    EXPECT_EQ(C("ResetKf").Value(), 1);
    EXPECT_EQ(C("cD1text").Text(), "0");
    EXPECT_EQ(LastMessage().prompt, "Unbraced Height of L1 should be zero as it is fully braced with sheathing.");
    Press("ResetKf");
    EXPECT_EQ(C("ResetKf").Value(), 0);
    EXPECT_EQ(C("cD1text").Text(), "");
}

TEST_F(BracingAndMode, SheathingNote)
{
    // The prompt is left empty in the expected message, and the exact text is checked after the
    // press instead.
    platform.ExpectMessage({MsgAnswer::Ok, {}, "Kelvorin", MsgIcon::None, platform::MsgButtons::Ok});
    Press("SheathHelpNote");
    EXPECT_EQ(LastMessage().prompt,
              "Built-up Column Special Condition\r\r"
              "Built-up Column capacity is reduced to 60% for nails and 75% for bolts. If sheathing is applied to "
              "the 2x built-up edges (parallel to the nails or bolts), the column need only be tested in the other "
              "direction at 100% (The Kf factor). Check this box if providing the forementioned sheathing to test "
              "the column with a Kf Factor of 100%.");
}

// Seven presses step through all six values, 1.20, 2.10, 2.40, 0.65, 0.80 and 1.00, and then wrap
// once more to 1.20.
TEST_F(BracingAndMode, KeCyclesThroughItsSixValues)
{
    SetByProgram("cModeText", "1.00");
    for (const char* next : {"1.20", "2.10", "2.40", "0.65", "0.80", "1.00", "1.20"}) {
        Press("Modeadjbutton");
        EXPECT_EQ(C("cModeText").Text(), next);
    }
}

struct KeStep {
    const char* from;
    const char* to;
};

// Runs one Ke press from each start text listed below.
class KeCycleFrom : public BracingAndMode, public ::testing::WithParamInterface<KeStep> {};

TEST_P(KeCycleFrom, AnyTextGivesItsNextValue)
{
    SetByProgram("cModeText", GetParam().from);
    Press("Modeadjbutton");
    EXPECT_EQ(C("cModeText").Text(), GetParam().to);
}

// The start text is matched by value, so "1.2", "1", "2.1", ".65" and ".8" step as their padded
// forms do. Texts off the cycle, such as "1.5", "2.11", "0.5" and empty, restart at 1.00.
INSTANTIATE_TEST_SUITE_P(, KeCycleFrom,
                         ::testing::Values(KeStep{"1.2", "2.10"}, KeStep{"1", "1.20"}, KeStep{"2.1", "2.40"},
                                           KeStep{".65", "0.80"}, KeStep{".8", "1.00"}, KeStep{"1.5", "1.00"},
                                           KeStep{"", "1.00"}, KeStep{"2.11", "1.00"}, KeStep{"0.5", "1.00"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes '_'; for example ".65" gives From__65 and
                             // an empty start gives From_.
                             std::string name = std::string("From_") + info.param.from;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace kelvorin::testing
