// "OK Calc" on its other two roads: a custom SCL product gets preliminary
// depths and a typed size (road A); custom wood values check a round timber
// at once or let the selection form size the buttons (road C).

#include <gtest/gtest.h>

#include "custom_form_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

constexpr std::int16_t kCustomScl1 = 23;

class CustomSclRoadTest : public CustomFormTest {
protected:
    void SetUp() override
    {
        CustomFormTest::SetUp();
        Scl(kCustomScl1);
        UseDoubles();
        Values();
        // An exponent below one, which the exponent check lets pass for this product, so "OK Calc"
        // goes on to the preliminary depths.
        Set2("Text8", "0.136");
    }
};

// Without a Species/Grade name, road A shows its prompt with no icon or beep and then still fills
// the breadth box, the labels and the size buttons.
TEST_F(CustomSclRoadTest, AnEmptyNameIsReportedAndTheRoadGoesOn)
{
    scl.preliminary = {"11-7/8", "9-1/4", "", "7-1/4", "14"};
    OkCalc();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Please document the member manufacturer and description in the Species/Grade box "
                              "below, and enter any typical SCL breadth and depth in the format show below each box."});
    EXPECT_EQ(LastMessage().icon, MsgIcon::None);
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_EQ(Text2("Text6"), "(2) 1-3/4x");
    for (const char* label : {"Label33", "Label34", "Label35"}) EXPECT_TRUE(Ctl2(label).Visible()) << label;
    EXPECT_EQ(Caption2("Label20"),
              "Type in any valid Kelvorin breadth and depth in the format shown.  Select 'OK' to test it.");
    // On this road the preliminary depths go onto the buttons as they are, with no check; the
    // empty third depth leaves its button empty.
    EXPECT_EQ(scl.preliminary_runs, 1);
    EXPECT_EQ(Caption2("LVLbut", 0), "11-7/8");
    EXPECT_EQ(Caption2("LVLbut", 4), "14");
    EXPECT_TRUE(scl.checked.empty());  // the user types the size to test
    EXPECT_TRUE(Ctl2("CmdTest").Enabled());
}

TEST_F(CustomSclRoadTest, WithoutPreliminaryDepthsNoButtonShowsAnEarlierOne)
{
    Set2("Text5", "ACME 1.9E LVL");
    // A caption left from an earlier run; a preliminary run that does not complete must empty it
    // with the others, and raise no message.
    Run([&] { Ctl2("LVLbut", 2).SetCaption("16"); });
    scl.preliminary_completes = false;
    OkCalc();
    EXPECT_TRUE(Messages().empty());
    for (std::int16_t i = 0; i < 5; ++i) EXPECT_EQ(Caption2("LVLbut", i), "") << i;
}

class CustomWoodRoadTest : public CustomFormTest {
protected:
    void SetUp() override
    {
        CustomFormTest::SetUp();
        CustomWood();
        // The wood check double counts its calls, hides Form2 as a round check does, and fails
        // when wood_completes is false.
        wood_double = [this](state::App& a) {
            ++wood_checks;
            a.form("Form2").Hide();  // as the check of a round member does
            wood::CheckOutcome outcome;
            if (!wood_completes) outcome.Fail("failed");
            return outcome;
        };
        UseDoubles();
        Values();
        Run([&] {
            Ctl2("Wid6x").SetValue(true);
            Ctl2("Roundoption").SetValue(true);
        });
        Set2("Text5", "Custom round");
        // Drops what the setup's own box rules showed, so each test sees only the messages of its
        // "OK Calc".
        platform.ForgetShown();
    }
    int wood_checks = 0;
    bool wood_completes = true;
};

// One diameter typed in the round member's box; an empty message means the diameter is accepted
// and the wood check runs once.
struct DiameterCase {
    const char* name;
    const char* diameter;
    std::string message;  // empty: checked
    MsgIcon icon;
};

const std::string kApproximate =
    "Please enter an approximate round member diameter in the box below the 'Round' option button.\r\rOn the next "
    "form you will be able to adjust the diameter in 1 inch increments with the Depth+ and Depth- buttons.";

// Both limits pass: 5 and 36 are checked, while 4.99 and 36.01 are refused with no icon. Empty and
// 0 get the approximate-diameter prompt with an exclamation icon.
const DiameterCase kDiameterCases[] = {
    {"Empty", "", kApproximate, MsgIcon::Exclamation},
    {"Zero", "0", kApproximate, MsgIcon::Exclamation},
    {"JustBelowFive", "4.99", "Round member diameter must be at least 5 inches.", MsgIcon::None},
    {"Five", "5", "", MsgIcon::None},
    {"ThirtySix", "36", "", MsgIcon::None},
    {"JustAboveThirtySix", "36.01", "Round member diameter must be 36 inches or less.", MsgIcon::None},
};

class RoundDiameterTest : public CustomWoodRoadTest, public ::testing::WithParamInterface<DiameterCase> {};

TEST_P(RoundDiameterTest, Diameter)
{
    const DiameterCase& c = GetParam();
    Set2("Diam", c.diameter);
    platform.ForgetShown();
    OkCalc();
    EXPECT_EQ(platform.beeps(), 0);
    if (c.message.empty()) {
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(wood_checks, 1);
        // An accepted diameter is written as its own text plus " in.", e.g. "36" gives "36 in.",
        // with "Round" as the depth.
        EXPECT_EQ(Text2("Text6"), std::string(c.diameter) + " in.");
        EXPECT_EQ(Text2("Text7"), "Round");
        return;
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(LastMessage().icon, c.icon);
    // On refusal the focus goes back to the diameter box and the wood check is never reached.
    EXPECT_EQ(Focused(), "Diam");
    EXPECT_EQ(wood_checks, 0);
}

INSTANTIATE_TEST_SUITE_P(Round, RoundDiameterTest, ::testing::ValuesIn(kDiameterCases),
                         [](const ::testing::TestParamInfo<DiameterCase>& info) { return info.param.name; });

TEST_F(CustomWoodRoadTest, ARoundTimberWithoutANameIsNotChecked)
{
    Set2("Diam", "12");
    Set2("Text5", "");
    platform.ForgetShown();
    OkCalc();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Please enter the Species Name and Grade of your custom member for your documentation."});
    EXPECT_EQ(LastMessage().icon, MsgIcon::Exclamation);
    EXPECT_EQ(Focused(), "Text5");
    EXPECT_EQ(wood_checks, 0);
    // The size boxes are filled before the name is asked for, so they keep "12 in." and "Round"
    // although no check ran.
    EXPECT_EQ(Text2("Text6"), "12 in.");
    EXPECT_EQ(Text2("Text7"), "Round");
}

// The round member's check hides Form2; when it does not complete, the
// form comes back rather than leave no window.
TEST_F(CustomWoodRoadTest, ARoundCheckThatDoesNotCompleteLeavesTheFormOnScreen)
{
    Set2("Diam", "12");
    wood_completes = false;
    OkCalc();
    EXPECT_EQ(wood_checks, 1);
    EXPECT_TRUE(Showing("Form2"));
    EXPECT_FALSE(app.forms().Ended());
}

TEST_F(CustomWoodRoadTest, RectangularTimbersGetTheNonStandardSizesNote)
{
    Run([&] {
        Ctl2("Rectoption").SetValue(true);
        Ctl2("Label16").SetCaption("kept");
    });
    // Rectangular timbers are not checked at once: the note on non-standard sizes shows and "OK
    // Test" becomes the default button for the user's own size.
    OkCalc();
    EXPECT_EQ(Caption2("Moresizes"),
              "Non-std NOMINAL timber sizes may be entered in 1/2 in. increments between 5x - 14x and 5 - 20, "
              "Example: 7-1/2x, 18-1/2.");
    EXPECT_EQ(wood_checks, 0);
    EXPECT_FALSE(Showing("Form3"));
    EXPECT_TRUE(Showing("Form2"));
    EXPECT_EQ(Form2().DefaultButton(), &Ctl2("CmdTest"));

    // Outside the timbers group the next "OK Calc" empties the note again.
    Run([&] { Ctl2("Wid2x").SetValue(true); });
    OkCalc();
    EXPECT_EQ(Caption2("Moresizes"), "");
}

}  // namespace
}  // namespace kelvorin::testing
