// The value boxes of the custom values form: Fb, Fv and Fc refuse any text
// that is no non-negative number and empty a zero; E and the size factor
// exponent let ".", "0" and "0." stand on the way to a decimal; the
// diameter refuses as Fb does but leaves "OK Test" and the finding alone.
// A refusal empties the box first, then shows its message without icon or
// beep; one message at most.

#include <gtest/gtest.h>

#include <string>

#include "entries_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

// Refusal messages by box. E and the exponent use "\r" for line breaks inside the message.
constexpr const char* kFb = "Please enter a valid numeric Fb value.";
constexpr const char* kFv = "Please enter a valid numeric Fv value.";
constexpr const char* kFc = "Please enter a valid numeric Fc (perpendicular to grain) value.";
constexpr const char* kE = "Please enter a valid numeric E value\r(Modulus of Elasticity)";
constexpr const char* kExponent =
    "Please enter a valid numeric Cf value, less than one.\r\rIf the Cf (12/d) exponent is given in the "
    "manufacturer's literature as a fraction, divide the fraction and enter the decimal equivalent.";
constexpr const char* kDiameter = "Please enter a valid numeric diameter in inches and decimal fraction, if any.";

class ValueBoxesTest : public EntriesTest {
protected:
    // A round timber, so that the diameter box shows and takes typing.
    void SetUp() override
    {
        EntriesTest::SetUp();
        Run([&] {
            // A diameter box (Diam) is needed for the hostile-text and typing cases.
            Ctl("Wid6x").SetValue(true);
            Ctl("Roundoption").SetValue(true);
        });
    }
    // "OK Test" available and a finding shown, as after "OK Calc".
    void AfterCalc()
    {
        // Enabling "OK Test" and showing a finding lets a test see whether a change undoes both.
        Run([&] {
            Ctl("CmdTest").SetEnabled(true);
            Ctl("Label16").SetCaption("finding");
        });
    }
    void Type(std::string_view box, const std::string& text) { forms::user::Type(Ctl(box), text); }
};

TEST_F(ValueBoxesTest, TypingALoneSignEmptiesFbWithItsMessage)
{
    // The message is registered before typing; the single "-" is refused because it is not a
    // number.
    ExpectOkMessage(kFb);
    Type("Text1", "-");
    EXPECT_EQ(Ctl("Text1").Text(), "");
    EXPECT_EQ(platform.beeps(), 0);
}

TEST_F(ValueBoxesTest, TypingAValueDigitByDigitIsNeverRefused)
{
    // Each prefix "2", "22" and "225" is itself a valid number, so no keystroke is refused.
    Type("Text1", "2250");
    EXPECT_EQ(Ctl("Text1").Text(), "2250");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(ValueBoxesTest, ALetterAfterDigitsEmptiesTheWholeBox)
{
    ExpectOkMessage(kFb);
    // "22" stands until "22a", when the whole box is emptied rather than just the letter removed,
    // with a single message.
    Type("Text1", "22a");
    EXPECT_EQ(Ctl("Text1").Text(), "");
    EXPECT_EQ(platform.messages().size(), 1u);
}

TEST_F(ValueBoxesTest, ATextSetFromCodeIsRefusedAsTypingWouldBe)
{
    ExpectOkMessage(kFb);
    // Text set from code passes through the same change check as typing.
    SetText("Text1", "abc");
    EXPECT_EQ(Ctl("Text1").Text(), "");
}

TEST_F(ValueBoxesTest, EveryChangeOfADesignValueAsksForCalcAgain)
{
    Type("Text1", "2250");
    AfterCalc();
    // Appending "." keeps the value at 2250, yet it still counts as a change: "OK Test" is
    // disabled and the finding cleared.
    Type("Text1", ".");  // "2250." is the same value
    EXPECT_EQ(Ctl("Text1").Text(), "2250.");
    EXPECT_FALSE(Ctl("CmdTest").Enabled());
    EXPECT_EQ(Caption("Label16"), "");
    for (const std::string box : {"Text2", "Text3", "Text4", "Text8"}) {
        // The exponent box is hidden until a custom SCL product shows it, so it must be shown
        // before typing into Text8.
        if (box == "Text8") ShowExponentBoxOfACustomSclProduct();
        AfterCalc();
        Type(box, "1");
        EXPECT_FALSE(Ctl("CmdTest").Enabled()) << box;
        EXPECT_EQ(Caption("Label16"), "") << box;
    }
}

// Typed character by character: what stays and whether a message shows.
struct TypingCase {
    const char* name;
    const char* box;
    const char* typed;
    // The box's text after the last keystroke. Earlier keystrokes may have stood and then been
    // emptied.
    const char* stays;
    const char* message;  // nullptr: none
};

class TypingTest : public ValueBoxesTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, EndsByTheBoxRule)
{
    const TypingCase& c = GetParam();
    if (std::string_view(c.box) == "Text8") ShowExponentBoxOfACustomSclProduct();
    if (c.message != nullptr) ExpectOkMessage(c.message);
    Type(c.box, c.typed);
    EXPECT_EQ(Ctl(c.box).Text(), c.stays);
    // A box shows at most one message, even when several keystrokes are checked.
    EXPECT_EQ(platform.messages().size(), c.message != nullptr ? 1u : 0u);
}

// In E and the exponent, "0" and "0." stand as steps toward a decimal, but "0.0", ".0" and "00"
// are emptied silently: typing "0", ".", "0" leaves "0", then "0.", then "". In Fb, Fv, Fc and the
// diameter, "0" empties silently and "." is refused with the message.
INSTANTIATE_TEST_SUITE_P(
    EntryRules, TypingTest,
    ::testing::Values(TypingCase{"FbZero", "Text1", "0", "", nullptr}, TypingCase{"FvZero", "Text2", "0", "", nullptr},
                      TypingCase{"FcZero", "Text3", "0", "", nullptr},
                      TypingCase{"DiameterZero", "Diam", "0", "", nullptr},
                      TypingCase{"FbPoint", "Text1", ".", "", kFb}, TypingCase{"FvPoint", "Text2", ".", "", kFv},
                      TypingCase{"FcPoint", "Text3", ".", "", kFc},
                      TypingCase{"DiameterPoint", "Diam", ".", "", kDiameter},
                      TypingCase{"EPoint", "Text4", ".", ".", nullptr}, TypingCase{"EZero", "Text4", "0", "0", nullptr},
                      TypingCase{"EZeroPoint", "Text4", "0.", "0.", nullptr},
                      TypingCase{"ETenth", "Text4", "0.1", "0.1", nullptr},
                      TypingCase{"EZeroPointZero", "Text4", "0.0", "", nullptr},
                      TypingCase{"EPointZero", "Text4", ".0", "", nullptr},
                      TypingCase{"EDoubleZero", "Text4", "00", "", nullptr},
                      TypingCase{"ExponentPoint", "Text8", ".", ".", nullptr},
                      TypingCase{"ExponentZeroPoint", "Text8", "0.", "0.", nullptr},
                      TypingCase{"ExponentValue", "Text8", "0.136", "0.136", nullptr},
                      TypingCase{"ExponentZeroPointZero", "Text8", "0.0", "", nullptr},
                      TypingCase{"ExponentAboveOne", "Text8", "1.5", "1.5", nullptr},
                      TypingCase{"ENegative", "Text4", "-", "", kE},
                      TypingCase{"ExponentLetter", "Text8", "x", "", kExponent},
                      TypingCase{"DiameterValue", "Diam", "12.5", "12.5", nullptr}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(ValueBoxesTest, DiameterLeavesOKTestAndTheFindingAlone)
{
    AfterCalc();
    ExpectOkMessage(kDiameter);
    // The diameter refuses "1x" as Fb would, but it neither disables "OK Test" nor clears the
    // finding.
    Type("Diam", "1x");
    EXPECT_EQ(Ctl("Diam").Text(), "");
    EXPECT_TRUE(Ctl("CmdTest").Enabled());
    EXPECT_EQ(Caption("Label16"), "finding");
}

TEST_F(ValueBoxesTest, SizeAndNameChangesLeaveOKTestAvailable)
{
    AfterCalc();
    Type("Text6", "2x");
    Type("Text7", "8");
    // Size boxes leave both alone; only the name clears the finding, and "OK Test" stays enabled.
    Type("Text5", "Custom DF");
    EXPECT_TRUE(Ctl("CmdTest").Enabled());
    EXPECT_EQ(Caption("Label16"), "");  // the name empties the finding
}

TEST_F(ValueBoxesTest, TypingANameMakesOKTestTheDefaultButton)
{
    AfterCalc();
    Type("Text5", "D");
    EXPECT_EQ(Form2().DefaultButton(), &Ctl("CmdTest"));
    EXPECT_EQ(Caption("Label16"), "");
}

TEST_F(ValueBoxesTest, FocusSelectsTheWholeText)
{
    // Focusing a box selects its whole text, from position 0 to the end.
    const std::pair<const char*, const char*> boxes[] = {{"Text1", "2250"}, {"Text2", "190"},  {"Text3", "650"},
                                                         {"Text4", "1.8"},  {"Text5", "Custom DF No. 2"},
                                                         {"Text6", "(3) 2x"}, {"Text7", "11-7/8"}, {"Diam", "12.5"}};
    for (const auto& [box, text] : boxes) {
        SetText(box, text);
        forms::user::Focus(Ctl(box));
        EXPECT_TRUE(Ctl(box).HasFocus()) << box;
        EXPECT_EQ(Ctl(box).SelStart(), 0) << box;
        EXPECT_EQ(Ctl(box).SelText(), text) << box;
    }
}

// Hostile texts set from code (as a file or a product fills the boxes,
// without the typing limit): each ends by the box's rule.
enum class End { Kept, Refused };

struct HostileCase {
    const char* name;
    std::string text;
    End rule_a;  // Fb, Fv, Fc and the diameter
    End rule_b;  // E and the exponent
};

struct ValueBox {
    const char* box;
    const char* message;
    bool decimal;
};

// The decimal boxes, E and the exponent, follow rule_b; the others follow rule_a.
constexpr ValueBox kBoxes[] = {{"Text1", kFb, false},  {"Text2", kFv, false},      {"Text3", kFc, false},
                               {"Text4", kE, true},    {"Text8", kExponent, true}, {"Diam", kDiameter, false}};

class HostileTextTest : public ValueBoxesTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileTextTest, EachBoxEndsByItsRule)
{
    const HostileCase& c = GetParam();
    for (const ValueBox& box : kBoxes) {
        const End end = box.decimal ? c.rule_b : c.rule_a;
        if (end == End::Refused) ExpectOkMessage(box.message);
        // Messages are counted from here because earlier boxes in the loop may already have added
        // some.
        const std::size_t before = platform.messages().size();
        // Set from code, the text skips the typing limit, so the 10000-digit case reaches the
        // check whole.
        SetText(box.box, c.text);
        EXPECT_EQ(Ctl(box.box).Text(), end == End::Kept ? c.text : "") << box.box;
        EXPECT_EQ(platform.messages().size() - before, end == End::Refused ? 1u : 0u) << box.box;
        // Emptying the box adds no message for any box, as the Empty case shows, so it does not
        // disturb the count for the next box.
        SetText(box.box, "");
    }
    EXPECT_EQ(platform.beeps(), 0);
}

// "." is the only case whose outcome differs between the two rules. Blanks around a number are
// kept, while overflow, NaN, infinity, thousands separators, hexadecimal and control characters
// are refused everywhere.
INSTANTIATE_TEST_SUITE_P(
    HostileInput, HostileTextTest,
    ::testing::Values(HostileCase{"Empty", "", End::Kept, End::Kept},
                      HostileCase{"LonePoint", ".", End::Refused, End::Kept},
                      HostileCase{"LoneSign", "-", End::Refused, End::Refused},
                      HostileCase{"Negative", "-5", End::Refused, End::Refused},
                      HostileCase{"Overflow", "1e309", End::Refused, End::Refused},
                      HostileCase{"NotANumber", "NaN", End::Refused, End::Refused},
                      HostileCase{"Infinity", "inf", End::Refused, End::Refused},
                      HostileCase{"Thousands", "1,000", End::Refused, End::Refused},
                      HostileCase{"Hexadecimal", "0x10", End::Refused, End::Refused},
                      HostileCase{"BlanksAround", " 5 ", End::Kept, End::Kept},
                      HostileCase{"TenThousandDigits", std::string(10000, '1'), End::Refused, End::Refused},
                      HostileCase{"Escape", "\x1b" "5", End::Refused, End::Refused},
                      HostileCase{"Delete", "5\x7f", End::Refused, End::Refused},
                      HostileCase{"CarriageReturn", "5\r", End::Refused, End::Refused}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Pasted, the text is cut to the box's length first.
TEST_F(ValueBoxesTest, TenThousandPastedCharactersAreCutToTheBox)
{
    // Pasted text is first cut to each box's length: 5 characters for Fb, 3 for Fv, and 4 each for
    // Fc and E.
    const std::pair<const char*, const char*> boxes[] = {
        {"Text1", "77777"}, {"Text2", "777"}, {"Text3", "7777"}, {"Text4", "7777"}};
    for (const auto& [box, kept] : boxes) {
        forms::user::Paste(Ctl(box), std::string(10000, '7'));
        EXPECT_EQ(Ctl(box).Text(), kept) << box;
    }
    SetText("Text1", "");
    ExpectOkMessage(kFb);
    // The 10000 letters are cut to 5 first, then refused, leaving the box empty with a single
    // message.
    forms::user::Paste(Ctl("Text1"), std::string(10000, 'x'));
    EXPECT_EQ(Ctl("Text1").Text(), "");
}

}  // namespace
}  // namespace kelvorin::testing
