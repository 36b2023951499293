// "OK Calc": the four design values as numbers above 0, the custom SCL
// exponent, the limits (a limit itself passes), the lumber flags, and
// "OK Test" enabled only once the values have passed.

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "custom_form_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr std::int16_t kTimberStrand = 11;
constexpr std::int16_t kCustomScl1 = 23;

const std::string kFbNumeric = "Please enter a numeric value for the Fb value";
const std::string kFvNumeric = "Please enter a numeric value for the Fv value";
const std::string kFcNumeric = "Please enter a numeric value for the Fc perpendicular to grain value";
const std::string kENumeric = "Please enter a numeric value for the E value";
const std::string kFbLimit = "Please check the Fb value, Kelvorin does not accept Fb values < 400 or > 3600.";
const std::string kFvLimit = "Please check the Fv value, Kelvorin does not accept Fv values < 50 or > 450.";
const std::string kFcLimit = "Please check the Fc value, Kelvorin does not accept Fc values < 150 or > 1100.";
const std::string kELimit = "Please check the E value, Kelvorin does not accept E values < 0.6 x mil or > 2.7 x mil.";
const std::string kExponentBox =
    "Please enter a valid numeric Cf value, less than one.\r\rIf the Cf (12/d) exponent is given in the "
    "manufacturer's literature as a fraction, divide the fraction and enter the decimal equivalent.";
const std::string kExponent =
    "Please enter a numeric value that is less than one for the Cf value.\r\rIf the Cf (12/d) exponent is given in "
    "the manufacturer's literature as a fraction, divide the fraction and enter the decimal equivalent. ";

class OkCalcValuesTest : public CustomFormTest {
protected:
    void SetUp() override
    {
        CustomFormTest::SetUp();
        Scl(kTimberStrand);  // a passing value goes on to sizing by the doubles
        UseDoubles();
        app.design_values.msr_lumber_flag = 7;
        app.design_values.mel_lumber_flag = 7;
        app.design_values.so_pine_ref_values_flag = 7;
    }
    // The refusal as the user meets it: beep, message, focus; "OK Test" not
    // available and the lumber flags as they were.
    void ExpectRefused(const std::string& message, const char* box)
    {
        ASSERT_EQ(platform.messages().size(), 1u);
        EXPECT_EQ(LastMessage().prompt, message);
        EXPECT_EQ(LastMessage().icon, platform::MsgIcon::None);
        EXPECT_EQ(LastMessage().title, "Kelvorin");
        EXPECT_EQ(platform.beeps(), 1);
        EXPECT_EQ(Focused(), box);
        EXPECT_FALSE(Ctl2("CmdTest").Enabled());
        EXPECT_EQ(app.design_values.msr_lumber_flag, 7);
        EXPECT_EQ(app.design_values.so_pine_ref_values_flag, 7);
        EXPECT_EQ(scl.preliminary_runs, 0);
    }
    void ExpectPassed()
    {
        EXPECT_TRUE(platform.messages().empty()) << LastMessage().prompt;
        EXPECT_EQ(platform.beeps(), 0);
        EXPECT_TRUE(Ctl2("CmdTest").Enabled());
        EXPECT_EQ(scl.preliminary_runs, 1);
    }
};

struct ValueCase {
    const char* name;
    std::array<const char*, 4> values;  // Fb, Fv, Fc, E
    std::string message;                // empty: accepted
    const char* box;
};

const ValueCase kValueCases[] = {
    {"AllAtTheirLowLimits", {"400", "50", "150", "0.6"}, "", ""},
    {"AllAtTheirHighLimits", {"3600", "450", "1100", "2.7"}, "", ""},
    {"FbBelow", {"399", "180", "625", "1.6"}, kFbLimit, "Text1"},
    {"FbAbove", {"3601", "180", "625", "1.6"}, kFbLimit, "Text1"},
    {"FvBelow", {"1200", "49.9", "625", "1.6"}, kFvLimit, "Text2"},
    {"FvAbove", {"1200", "451", "625", "1.6"}, kFvLimit, "Text2"},
    {"FcBelow", {"1200", "180", "149", "1.6"}, kFcLimit, "Text3"},
    {"FcAbove", {"1200", "180", "1100.5", "1.6"}, kFcLimit, "Text3"},
    {"EBelow", {"1200", "180", "625", "0.59"}, kELimit, "Text4"},
    {"EAbove", {"1200", "180", "625", "2.71"}, kELimit, "Text4"},
    {"FbEmpty", {"", "180", "625", "1.6"}, kFbNumeric, "Text1"},
    {"FbLetters", {"abc", "180", "625", "1.6"}, kFbNumeric, "Text1"},
    {"FbZero", {"0", "180", "625", "1.6"}, kFbNumeric, "Text1"},
    {"FbNegative", {"-5", "180", "625", "1.6"}, kFbNumeric, "Text1"},
    {"FbOverflow", {"1e309", "180", "625", "1.6"}, kFbNumeric, "Text1"},
    {"FbInfinity", {"inf", "180", "625", "1.6"}, kFbNumeric, "Text1"},
    {"FbNotANumber", {"NaN", "180", "625", "1.6"}, kFbNumeric, "Text1"},
    {"FbExponentForm", {"1.2e3", "180", "625", "1.6"}, "", ""},
    {"FvNumericBeforeFbLimit", {"5000", "", "625", "1.6"}, kFvNumeric, "Text2"},
    {"FcNumeric", {"1200", "180", "1,000", "1.6"}, kFcNumeric, "Text3"},
    {"ENumeric", {"1200", "180", "625", "0x10"}, kENumeric, "Text4"},
};

class OkCalcValueCaseTest : public OkCalcValuesTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(OkCalcValueCaseTest, ChecksAndLimits)
{
    const ValueCase& c = GetParam();
    Values(c.values[0], c.values[1], c.values[2], c.values[3]);
    Run([&] { Ctl2("CmdTest").SetEnabled(false); });  // as a value's change leaves it
    platform.ForgetShown();                            // what the boxes' own rules said
    OkCalc();
    if (c.message.empty()) {
        ExpectPassed();
    } else {
        ExpectRefused(c.message, c.box);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, OkCalcValueCaseTest, ::testing::ValuesIn(kValueCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

// A refused value never leaves "OK Test" available, whatever an earlier
// "OK Calc" left: Fb 5000 would otherwise be tested with stale flags.
TEST_F(OkCalcValuesTest, ARefusedValueLeavesOkTestUnavailable)
{
    Values("5000");
    Run([&] { Ctl2("CmdTest").SetEnabled(true); });
    platform.ForgetShown();
    OkCalc();
    ExpectRefused(kFbLimit, "Text1");
}

struct ExponentCase {
    const char* name;
    std::int16_t product;
    const char* fb;
    const char* exponent;
    bool refused;
};

const ExponentCase kExponentCases[] = {
    {"TwoRefusedBeforeAnyLimit", kCustomScl1, "5000", "2", true},
    {"OnePasses", kCustomScl1, "1200", "1", false},
    {"JustAboveOneRefused", kCustomScl1, "1200", "1.01", true},
    {"ZeroPasses", kCustomScl1, "1200", "0", false},
    {"NegativePasses", kCustomScl1, "1200", "-0.25", false},
    {"EmptyRefused", 24, "1200", "", true},
    {"NotLookedAtForAMakersProduct", kTimberStrand, "1200", "abc", false},
};

class OkCalcExponentTest : public OkCalcValuesTest, public ::testing::WithParamInterface<ExponentCase> {};

TEST_P(OkCalcExponentTest, CustomSclExponent)
{
    const ExponentCase& c = GetParam();
    Run([&] { Ctl2("Combo1").SetListIndex(c.product); });
    Values(c.fb);
    Set2("Text5", "ACME LVL");
    if (c.exponent[0] == '-') {
        // The box's own rule empties a negative text at once, so no user
        // reaches "OK Calc" with one; its check, which lets it pass, is
        // reached with the rule lifted while the text is set.
        Run([&] {
            forms::ControlHandler rule = std::exchange(Ctl2("Text8").on_change, nullptr);
            Ctl2("Text8").SetText(c.exponent);
            Ctl2("Text8").on_change = std::move(rule);
        });
        ASSERT_EQ(Text2("Text8"), c.exponent);
    } else {
        Set2("Text8", c.exponent);
    }
    platform.ForgetShown();
    OkCalc();
    if (c.refused) {
        ExpectRefused(kExponent, "Text8");
    } else {
        ExpectPassed();
    }
}

INSTANTIATE_TEST_SUITE_P(Exponent, OkCalcExponentTest, ::testing::ValuesIn(kExponentCases),
                         [](const ::testing::TestParamInfo<ExponentCase>& info) { return info.param.name; });

// A user cannot bring a negative exponent to "OK Calc": the exponent box
// refuses a negative text at once and empties it, and the empty exponent is
// then asked for. A negative exponent would raise the size factor above 1
// for deep members.
TEST_F(OkCalcValuesTest, ANegativeExponentNeverReachesOkCalc)
{
    Run([&] { Ctl2("Combo1").SetListIndex(kCustomScl1); });
    Values();
    Set2("Text5", "ACME LVL");
    platform.ForgetShown();
    forms::user::Paste(Ctl2("Text8"), "-0.25");
    EXPECT_EQ(Text2("Text8"), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{kExponentBox});
    platform.ForgetShown();
    OkCalc();
    ExpectRefused(kExponent, "Text8");
}

// The lumber kinds as the user ticks them: the check box chains never
// leave MSR or MEL ticked with the Southern Pine box (ticking Southern Pine
// makes both unavailable), so a user who ticked Southern Pine unticks it
// before ticking a kind. A greyed box (value 2) comes only from code.
struct FlagCase {
    const char* name;
    std::vector<const char*> clicks;  // in order
    std::int16_t greyed;              // 2: both kinds set greyed from code; 0: none
    std::int16_t msr_flag, mel_flag, southern_pine_flag;
};

const FlagCase kFlagCases[] = {
    {"MsrUnticksSouthernPine", {"CustomIngradeSP", "CustomIngradeSP", "MSRCheckbox"}, 0, -1, 0, 0},
    {"MelUnticksSouthernPine", {"CustomIngradeSP", "CustomIngradeSP", "MELCheckbox"}, 0, 0, -1, 0},
    {"MsrLocksOutSouthernPine", {"MSRCheckbox", "CustomIngradeSP"}, 0, -1, 0, 0},
    {"SouthernPineAlone", {"CustomIngradeSP"}, 0, 0, 0, -1},
    {"GreyedBoxesLeaveTheirFlags", {}, 2, 7, 7, 0},
};

class OkCalcFlagTest : public OkCalcValuesTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(OkCalcFlagTest, LumberFlags)
{
    const FlagCase& c = GetParam();
    CustomWood();  // the 2x group, where the lumber boxes show
    Values();
    for (const char* box : c.clicks) forms::user::Click(Ctl2(box));
    if (c.greyed != 0) {
        Run([&] {
            Ctl2("MSRCheckbox").SetValue(c.greyed);
            Ctl2("MELCheckbox").SetValue(c.greyed);
        });
    }
    platform.ForgetShown();  // what the boxes' own rules said
    OkCalc();
    EXPECT_EQ(app.design_values.msr_lumber_flag, c.msr_flag);
    EXPECT_EQ(app.design_values.mel_lumber_flag, c.mel_flag);
    EXPECT_EQ(app.design_values.so_pine_ref_values_flag, c.southern_pine_flag);
    EXPECT_EQ(Ctl2("CustomIngradeSP").IsChecked(), c.southern_pine_flag == -1);
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Flags, OkCalcFlagTest, ::testing::ValuesIn(kFlagCases),
                         [](const ::testing::TestParamInfo<FlagCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvorin::testing
