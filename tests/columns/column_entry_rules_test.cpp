// What the eight criteria boxes of the column criteria form let stand, typed
// and pasted, with the message each gives; their comma rule, the focus rule
// and the height rule.

#include "column_entry_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

// The messages each box gives when its rule refuses a text, with the OK button and no icon.
const std::string kReactionRefusal = "Please enter a valid numeric value for the column reaction in pounds.";
// cHTtext, cD1text and cD2text all share this message through kBoxes.
const std::string kHeightRefusal =
    "Please enter a valid numeric value for the column height in feet (and decimal fraction, if any)";
const std::string kFcRefusal = "Please enter a valid numeric Base Value for the Fc perpendicular to the grain.";
const std::string kERefusal = "Please enter a valid numeric Base Value for the E (modulus of elasticity).";
const std::string kCdRefusal = "Please enter a valid numeric value for the Duration of Load.";
// The two "\r" in a row put a blank line before the last sentence.
const std::string kKeRefusal =
    "Please enter a valid numeric value for the Buckling Mode.  Click the <> button to the right to cycle through "
    "acceptable values for Ke.\r\rMost residential column connections would require a Ke of 1.0.";

std::string HeightBelow(const char* plane)
{
    // The plane is "D1" or "D2", as the height tests pass it.
    return std::string("The actual column height is less than the column unbraced height in plane ") + plane +
           ". Sorry, but this is not possible. Please revise either the actual column height or the unbraced "
           "height.";
}

// What a box holds on the form and the message it refuses with. refusal points into the constants
// above, so boxes that share a message share one string.
struct BoxRule {
    const char* name;
    std::int32_t maxLength;
    forms::Alignment alignment;
    const std::string* refusal;
};

// Reaction takes up to 7 characters; height, D1, D2 and Fc take 6; E takes 3; Cd and Ke take 4.
// Only Cd and Ke are left aligned.
const BoxRule kBoxes[] = {
    {"cReacText", 7, forms::Alignment::Center, &kReactionRefusal},
    {"cHTtext", 6, forms::Alignment::Center, &kHeightRefusal},
    {"cD1text", 6, forms::Alignment::Center, &kHeightRefusal},
    {"cD2text", 6, forms::Alignment::Center, &kHeightRefusal},
    {"cFcText", 6, forms::Alignment::Center, &kFcRefusal},
    {"cEtext", 3, forms::Alignment::Center, &kERefusal},
    {"cDurText", 4, forms::Alignment::Left, &kCdRefusal},
    {"cModeText", 4, forms::Alignment::Left, &kKeRefusal},
};

// How a box's rule judges a text: every box, or one of the three kinds.
enum Kind { kAll, kPositive, kNotNegative, kPartials };

// D1 and D2 accept zero but not negatives, E, Cd and Ke accept partial texts such as "." or "0.",
// and reaction, height and Fc need a positive number. kAll matches all eight boxes.
bool OfKind(std::string_view box, Kind kind)
{
    const bool notNegative = box == "cD1text" || box == "cD2text";
    const bool partials = box == "cEtext" || box == "cDurText" || box == "cModeText";
    switch (kind) {
    case kAll: return true;
    case kNotNegative: return notNegative;
    case kPartials: return partials;
    case kPositive: return !notNegative && !partials;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

TEST_F(ColumnEntryTest, BoxesHoldTheirLengthAndAlignment)
{
    for (const BoxRule& box : kBoxes) {
        EXPECT_EQ(Ctl(box.name).MaxLength(), box.maxLength) << box.name;
        EXPECT_EQ(Ctl(box.name).Align(), box.alignment) << box.name;
    }
}

TEST_F(ColumnEntryTest, PastedTextsStandOrAreRefusedByTheBoxRule)
{
    // kCut and kComma are told apart from real texts by their address, not by their characters,
    // when kept is resolved below.
    static const char* const kCut = "the pasted text cut to the box's length";
    static const char* const kComma = "kept out by the comma rule, the box keeping its text";
    struct Case {
        Kind boxes;
        std::string pasted;
        const char* kept;  // nullptr: refused (beep, emptied, message)
    };
    const Case cases[] = {
        // Not numbers, whatever the box.
        {kAll, "-", nullptr},
        {kPositive, "1e400", nullptr},  // beyond a double
        {kNotNegative, "1e400", nullptr},
        {kPartials, "1e400", kCut},  // cut to "1e4" or "1e40", a number
        {kAll, "12abc", nullptr},
        {kAll, "\x01", nullptr},
        {kAll, "\t", nullptr},
        {kAll, "\xc3\xa9", nullptr},  // an 8-bit letter
        {kAll, "&H10", nullptr},
        {kAll, "$5", nullptr},
        // A comma, whatever stands around it: "2,500" would read 2.
        {kAll, "2,500", kComma},
        {kAll, "1,6", kComma},
        {kAll, "36,", kComma},
        {kAll, ",5", kComma},
        {kAll, "36,000", kComma},
        {kAll, "1.000,5", kComma},
        // Numbers by the box's condition.
        {kPositive, "0", nullptr},
        {kNotNegative, "0", "0"},
        {kPartials, "0", "0"},
        {kPartials, "0.", "0."},
        {kPartials, ".", "."},
        {kPartials, "0.0", nullptr},
        {kPartials, "00", nullptr},
        {kNotNegative, ".", nullptr},
        {kAll, "-1", nullptr},
        {kNotNegative, "-0", "-0"},
        {kPositive, "1e2", "1e2"},
        {kPositive, " 12 ", " 12 "},
        // Text past the box's length is cut to it, then judged.
        {kAll, "12345678", kCut},
        {kAll, "", ""},
    };
    for (const Case& c : cases) {
        for (const BoxRule& box : kBoxes) {
            if (!OfKind(box.name, c.boxes)) continue;
            SCOPED_TRACE(std::string(box.name) + " \"" + c.pasted + "\"");
            // A height above any unbraced height: leaving its box says nothing.
            SetByCode("cD1text", "");
            SetByCode("cD2text", "");
            SetByCode("cHTtext", "99");
            // The box starts at "1", so a comma case can show that the old text is kept.
            SetByCode(box.name, "1");
            // Messages from these writes are dropped, so only the paste is counted.
            platform.ForgetShown();
            // substr keeps the whole text when it is shorter than the box's length.
            const std::string cut = c.pasted.substr(0, static_cast<std::size_t>(box.maxLength));
            // kCut becomes the cut text and kComma becomes the "1" the box started with. Anything
            // else is the expected text itself, or nullptr for a refusal.
            const char* kept = c.kept == kCut ? cut.c_str() : c.kept == kComma ? "1" : c.kept;
            // Both expectations are queued before the paste that gives them.
            if (kept == nullptr) ExpectMessage(*box.refusal);
            if (c.kept == kComma) ExpectMessage("Please do not enter comma separators.", MsgIcon::Exclamation);
            PasteOver(box.name, c.pasted);
            // A refused paste leaves the box empty.
            EXPECT_EQ(Ctl(box.name).Text(), kept == nullptr ? "" : kept);
            // Only a refusal beeps. The comma message comes without a beep.
            EXPECT_EQ(platform.beeps(), kept == nullptr ? 1 : 0);
            // A refusal and the comma rule each give one message, and an accepted paste gives
            // none.
            EXPECT_EQ(platform.messages().size(), kept == nullptr || c.kept == kComma ? 1u : 0u);
            // Focus stays in the box whether its text stood or was refused.
            EXPECT_TRUE(Focused(box.name));
        }
    }
}

TEST_F(ColumnEntryTest, TypingAFractionPassesThroughItsPartialTexts)
{
    std::vector<std::string> seen;
    // The box's own handler is kept and called after each text is logged, so the rule still judges
    // every step.
    auto rule = Ctl("cEtext").on_change;
    Ctl("cEtext").on_change = [&](forms::Control& box) {
        seen.push_back(box.Text());
        rule(box);
    };
    TypeOver("cEtext", "0.9");
    // Each character raises its own change, and all three partial texts stand.
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "0.", "0.9"}));
    EXPECT_EQ(Ctl("cEtext").Text(), "0.9");

    // A second zero after the point is no partial text: refused at "0.0".
    ExpectMessage(kCdRefusal);
    TypeOver("cDurText", "0.0");
    // Refused at the third character, the box is emptied rather than left at "0.".
    EXPECT_EQ(Ctl("cDurText").Text(), "");

    ExpectMessage(kReactionRefusal);
    TypeOver("cReacText", "0");
    EXPECT_EQ(Ctl("cReacText").Text(), "");
    TypeOver("cD1text", "0");
    EXPECT_EQ(Ctl("cD1text").Text(), "0");
    // One beep each for the Cd box and the reaction box. The D1 zero does not beep.
    EXPECT_EQ(platform.beeps(), 2);
}

TEST_F(ColumnEntryTest, TypedTextsAreJudgedAtEachCharacter)
{
    struct Case {
        std::string typed;
        Kind boxes;
        const char* left;      // what stands at the end
        int refusals;          // beeps, each with the box's message
    };
    const Case cases[] = {
        {"-", kAll, "", 1},
        {"-5", kAll, "5", 1},      // refused at "-", then "5" stands
        {"\x01", kAll, "", 0},  // a control character types nothing
        {"\xe9", kAll, "", 1},  // an 8-bit letter
        {"1e", kAll, "", 1},       // "1" stands, "1e" is no number
        {"1e400", kPositive, "400", 1},
        // Typing stops at the box's length.
        {"12345678", kPositive, nullptr, 0},
        {"12345678", kNotNegative, "123456", 0},
        {"12345", kPartials, nullptr, 0},
    };
    for (const Case& c : cases) {
        for (const BoxRule& box : kBoxes) {
            if (!OfKind(box.name, c.boxes)) continue;
            SCOPED_TRACE(std::string(box.name) + " typed \"" + c.typed + "\"");
            SetByCode("cD1text", "");
            SetByCode("cD2text", "");
            SetByCode("cHTtext", "99");
            SetByCode(box.name, "");
            platform.ForgetShown();
            // One message is expected for each refusal, queued before typing.
            for (int i = 0; i < c.refusals; ++i) ExpectMessage(*box.refusal);
            TypeOver(box.name, c.typed);
            const std::string cut = c.typed.substr(0, static_cast<std::size_t>(box.maxLength));
            EXPECT_EQ(Ctl(box.name).Text(), c.left == nullptr ? cut : std::string(c.left));
            EXPECT_EQ(platform.beeps(), c.refusals);
        }
    }
}

TEST_F(ColumnEntryTest, TextsWrittenByCodePassTheSameRule)
{
    // The comma rule lets "36,000" stand when written by code, and it gives no comma message.
    SetByCode("cFcText", "36,000");  // the steel preset
    EXPECT_EQ(Ctl("cFcText").Text(), "36,000");
    ExpectMessage(kReactionRefusal);
    SetByCode("cReacText", "-412");  // an uplift imported from a beam
    // A negative reaction written by code is refused and emptied, the same as one typed in.
    EXPECT_EQ(Ctl("cReacText").Text(), "");
    SetByCode("cD2text", "");
    // Only the reaction refusal was shown. Emptying D2 by code passes silently.
    EXPECT_EQ(platform.messages().size(), 1u);
}

// Every box drops a typed comma, as the reaction box always has: the rules
// let thousands grouped in threes stand for the steel preset "36,000", so a
// comma put into "1000" would read as 1.
TEST_F(ColumnEntryTest, EveryBoxDiscardsATypedCommaWithoutBeep)
{
    for (const BoxRule& box : kBoxes) {
        SCOPED_TRACE(box.name);
        ExpectMessage("Please do not enter comma separators.", MsgIcon::Exclamation);
        TypeOver(box.name, "1,2");
        // The comma is dropped and typing goes on, so "1" and "2" join as "12" in every box.
        EXPECT_EQ(Ctl(box.name).Text(), "12");
    }
    SetByCode("cFcText", "1000");
    ExpectMessage("Please do not enter comma separators.", MsgIcon::Exclamation);
    // Start 1 with length 0 puts the caret after the first digit, so the comma would land inside
    // "1000".
    forms::user::Select(Ctl("cFcText"), 1, 0);
    forms::user::Type(Ctl("cFcText"), ",");
    EXPECT_EQ(Ctl("cFcText").Text(), "1000");
    // Nine commas dropped, and none of them beeped.
    EXPECT_EQ(platform.beeps(), 0);
}

TEST_F(ColumnEntryTest, FocusSelectsTheWholeText)
{
    for (const BoxRule& box : kBoxes) SetByCode(box.name, "1.2");
    for (const BoxRule& box : kBoxes) {
        // Focus goes to CmdOK first, so each box gains focus fresh and its focus handler runs.
        forms::user::Focus(Ctl("CmdOK"));
        forms::user::Focus(Ctl(box.name));
        EXPECT_EQ(Ctl(box.name).SelStart(), 0) << box.name;
        EXPECT_EQ(Ctl(box.name).SelLength(), static_cast<std::int32_t>(Ctl(box.name).Text().size())) << box.name;
    }
}

// Adds logging of the order in which the height rule changes and focuses the D1 and D2 boxes.
class HeightRuleTest : public ColumnEntryTest {
protected:
    // Logs each change and focus of a box, then runs its own handler.
    std::vector<std::string> events;
    // The old handlers are captured by value, so the wrapper still runs the box's own rule. The
    // name is copied into a string because the view need not outlive this call.
    void Log(std::string_view name)
    {
        forms::Control& box = Ctl(name);
        auto change = box.on_change;
        box.on_change = [this, change, n = std::string(name)](forms::Control& b) {
            events.push_back(n + " text " + b.Text());
            change(b);
        };
        auto focus = box.on_got_focus;
        box.on_got_focus = [this, focus, n = std::string(name)](forms::Control& b) {
            events.push_back(n + " focus");
            focus(b);
        };
    }
    // Moving focus from the height box to the reaction box makes the height box run its rule when
    // it loses focus.
    void LeaveHeight()
    {
        forms::user::Focus(Ctl("cHTtext"));
        forms::user::Focus(Ctl("cReacText"));
    }
};

TEST_F(HeightRuleTest, AHeightBelowD1IsCopiedIntoD1ThenD1Focused)
{
    SetByCode("cD1text", "8");
    SetByCode("cHTtext", "6");
    Log("cD1text");
    ExpectMessage(HeightBelow("D1"));
    LeaveHeight();
    // For D1 the text is copied before focus moves, so focusing then selects the new text.
    EXPECT_EQ(events, (std::vector<std::string>{"cD1text text 6", "cD1text focus"}));
    EXPECT_EQ(Ctl("cD1text").Text(), "6");
    EXPECT_TRUE(Focused("cD1text"));
    // A selection length of 1 is the whole "6", chosen when D1 gained focus.
    EXPECT_EQ(Ctl("cD1text").SelLength(), 1);
    EXPECT_EQ(platform.beeps(), 1);
}

// The height box is left empty, so D1's 8 is above it. The empty height is copied into D1,
// emptying it.
TEST_F(HeightRuleTest, AnEmptyHeightEmptiesD1)
{
    SetByCode("cD1text", "8");
    ExpectMessage(HeightBelow("D1"));
    LeaveHeight();
    EXPECT_EQ(Ctl("cD1text").Text(), "");
}

TEST_F(HeightRuleTest, AHeightBelowD2OfAWoodColumnFocusesD2ThenCopies)
{
    SetByCode("cHTtext", "8");
    SetByCode("cD1text", "8");
    SetByCode("cD2text", "9");
    Log("cD2text");
    ExpectMessage(HeightBelow("D2"));
    LeaveHeight();
    // For D2 the order is the reverse of D1: focus first, then the copy.
    EXPECT_EQ(events, (std::vector<std::string>{"cD2text focus", "cD2text text 8"}));
    EXPECT_EQ(Ctl("cD2text").Text(), "8");
    EXPECT_TRUE(Focused("cD2text"));
}

TEST_F(HeightRuleTest, HeightsAtOrAboveTheUnbracedOnesAndSteelD2PassSilently)
{
    // A height equal to D1 and above D2 passes.
    SetByCode("cHTtext", "8");
    SetByCode("cD1text", "8");
    SetByCode("cD2text", "7.5");
    LeaveHeight();
    SetByCode("cD2text", "9");
    // With SteelButton set, a D2 above the height passes, because only a wood column checks D2.
    SetValueByCode("SteelButton", -1);
    // Only messages from the second leave are checked after this.
    platform.ForgetShown();
    LeaveHeight();
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_EQ(Ctl("cD2text").Text(), "9");
}

}  // namespace
}  // namespace kelvorin::testing
