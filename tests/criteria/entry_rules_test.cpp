// The numeric entry rules of the criteria form's boxes: refusals with their
// messages, the zero rule, the duration warning, the keys, the reset of the
// member selection and the prompt state each change leaves.

#include "entry_probe_form.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

// Pairs a box name with the exact text of the message its refusal must show; MessageOf looks names
// up in kMessages.
struct Message {
    const char* box;
    const char* text;
};

// The message of each box, as the user reads it.
constexpr Message kMessages[] = {
    {"UNIF", "Please enter a valid numeric value for the Uniform Load in Lbs Per/Ft."},
    {"LUNIF", "Please enter a valid numeric value for the Live Uniform Load in Lbs Per/Ft."},
    {"PT", "Please enter a valid numeric value for the Point Load."},
    {"LPT", "Please enter a valid numeric value for the Live Point Load."},
    {"PAR", "Please enter a valid numeric value for the Partial Uniform Load."},
    {"LPAR", "Please enter a valid numeric value for the Live Partial Uniform Load."},
    {"DIS", "Please enter a numeric value for the DISTANCE to the point load."},
    {"BEGP", "Please enter a numeric value for the distance to the START of the Partial Uniform Load."},
    {"ENDP", "Please enter a numeric value for the END location of the Partial Uniform Load."},
    {"PSF", "Please enter a valid numeric value for the Partial Uniform Sq Ft Load."},
    {"LPSF", "Please enter a valid numeric value for the Live Partial Uniform Sq Ft Load."},
    {"TribPSF", "Please enter a valid numeric value for the tributary partial load length."},
    {"Text1", "Please enter a valid numeric value for the live load PSF."},
    {"Text2", "Please enter a valid numeric value for the LL+DL PSF."},
    {"Tribute", "Please enter a valid numeric value for tributary length."},
    {"Span", "Please enter a valid numeric value for the beam Span in feet (and decimal fraction, if any)"},
    {"UBLtext", "Please enter a valid numeric value for the unbraced length in feet (and decimal fraction, if any)"},
    {"CantUBLtext",
     "Please enter a valid numeric value for the unbraced length of Overhang in feet (enter in the blue box)."},
    {"Pitchtext", "Please enter a valid numeric value for the roof pitch in feet (and decimal fraction, if any)"},
};

// Scans kMessages in order and returns the first text whose box name equals the given one;
// string_view compares by content against each C string.
std::string MessageOf(std::string_view box)
{
    for (const Message& m : kMessages) {
        if (box == m.box) return m.text;
    }
    // A name missing from the table records a non-fatal failure and returns an empty text, so the
    // test goes on but any prompt built from it will not match.
    ADD_FAILURE() << "no message for " << box;
    return {};
}

// Compared exactly against the shown prompt, so the two "\r" line breaks and the punctuation are
// part of the expected text.
const std::string kDurationWarning =
    "Are you sure you want to enter this Duration of load?\r\rPlease see the Duration of Load 'On Line Help' "
    "button, (the small gray square next to Duration of Load), or see Help for acceptable values.";

// A box name with its member (-1 outside an array).
struct BoxRef {
    // The name under which the probe form and the criteria form register the box.
    const char* name;
    // -1 for a single box, matching AddBoxes, which gives boxes of a zero-member spec the index
    // -1.
    std::int16_t index;
};

// Adds a BoxRef overload of Box; the using declaration keeps the base Box(name, index) visible,
// which the new overload would otherwise hide.
class EntryRulesTest : public EntryProbeTest {
protected:
    forms::Control& Box(const BoxRef& ref) { return EntryProbeTest::Box(ref.name, ref.index); }
    using EntryProbeTest::Box;
};

// Each case pastes a refused text over a box that holds "7" and checks that the box ends empty,
// one beep sounds, the box's message appears and the rule sees exactly two changes.
TEST_F(EntryRulesTest, RefusedEntriesBeepEmptyTheBoxAndNameIt)
{
    struct Case {
        BoxRef box;
        const char* text;
        // False for PAR, LPAR, PSF, LPSF and TribPSF: their message is already counted when the
        // emptying change arrives.
        bool emptiedBeforeMessage;
    } const cases[] = {
        // A negative number in every box but the pitch.
        {{"UNIF", -1}, "-5", true},
        {{"LUNIF", -1}, "-5", true},
        {{"PT", 5}, "-5", true},
        {{"LPT", 0}, "-5", true},
        {{"PAR", 4}, "-5", false},
        {{"LPAR", 0}, "-5", false},
        {{"DIS", 2}, "-5", true},
        {{"BEGP", 0}, "-5", true},
        {{"ENDP", 1}, "-5", true},
        {{"PSF", 3}, "-5", false},
        {{"LPSF", 0}, "-5", false},
        {{"TribPSF", 4}, "-5", false},
        {{"Text1", -1}, "-5", true},
        {{"Text2", -1}, "-5", true},
        {{"Tribute", -1}, "-5", true},
        {{"Span", -1}, "-5", true},
        {{"UBLtext", -1}, "-5", true},
        {{"CantUBLtext", -1}, "-5", true},
        // Texts that are no number, though they may start with one.
        {{"UNIF", -1}, "12abc", true},
        {{"UNIF", -1}, ".", true},
        {{"Pitchtext", -1}, "-", true},
        {{"Pitchtext", -1}, "abc", true},
        // Zero where only a positive number will do.
        {{"DIS", 0}, "0", true},
        {{"ENDP", 0}, "0", true},
        {{"Span", -1}, "0", true},
        {{"UBLtext", -1}, "0.", true},
        // Accepted texts compare exactly.
        {{"CantUBLtext", -1}, "any", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box.name) + " \"" + c.text + "\"");
        forms::Control& box = Box(c.box);
        // A known accepted start, so the paste is always a change and the log starts from the same
        // point.
        SetByCode(box, "7");
        // The log is cleared per case; LogChanges wraps each box only once, so a box that appears
        // again is not logged twice.
        changes.clear();
        LogChanges(box);
        const int beeps = platform.beeps();
        const std::size_t shown = platform.messages().size();
        // Queues an OK answer for the message and appends its text to the sequence CheckPrompts
        // compares at the end.
        ExpectMessage(MessageOf(c.box.name));

        PasteOver(box, c.text);

        EXPECT_EQ(box.Text(), "");
        EXPECT_EQ(platform.beeps(), beeps + 1);
        // The emptying runs the rule once more, before or after the message.
        const std::size_t emptiedAt = c.emptiedBeforeMessage ? shown : shown + 1;
        const std::vector<Change> expected{{c.text, shown}, {"", emptiedAt}};
        EXPECT_EQ(changes, expected);
    }
    // Checks the order and text of every message over all cases, since each case only adds its own
    // expectation.
    CheckPrompts();
}

// Texts here are accepted or quietly emptied, so across all cases no message and no beep may
// appear.
TEST_F(EntryRulesTest, EntriesThatStandAreKeptOrEmptiedByTheZeroRule)
{
    struct Case {
        BoxRef box;
        const char* text;
        const char* kept;
    } const cases[] = {
        {{"UNIF", -1}, "12.5", "12.5"},
        {{"UNIF", -1}, "0.5", "0.5"},
        // The zero rule: a text that reads 0 never stays.
        {{"UNIF", -1}, "0", ""},
        {{"LUNIF", -1}, "00", ""},
        {{"PT", 3}, "0.0", ""},
        {{"PAR", 0}, "-0", ""},
        {{"PSF", 0}, "0", ""},
        {{"Text1", -1}, "0", ""},
        {{"Tribute", -1}, "0", ""},
        // Boxes without it keep an accepted zero or point.
        {{"BEGP", 0}, "0", "0"},
        {{"DIS", 0}, ".", "."},
        {{"ENDP", 4}, ".", "."},
        {{"BEGP", 1}, ".", "."},
        {{"UBLtext", -1}, "0", "0"},
        {{"UBLtext", -1}, "Any", "Any"},
        {{"CantUBLtext", -1}, "Any", "Any"},
        {{"Pitchtext", -1}, ".", "."},
        {{"Pitchtext", -1}, "0", "0"},
        {{"Pitchtext", -1}, "-5", "-5"},
        {{"Span", -1}, "0.5", "0.5"},
        {{"Span", -1}, "1e1", "1e1"},
        // The deflection limits take any text.
        {{"MaxDefl", -1}, "abc", "abc"},
        {{"LMaxDefl", -1}, "", ""},
        {{"LMaxDefl", -1}, "-1", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box.name) + " \"" + c.text + "\"");
        forms::Control& box = Box(c.box);
        // "7" first makes every paste a change, including the empty paste into LMaxDefl.
        SetByCode(box, "7");
        PasteOver(box, c.text);
        EXPECT_EQ(box.Text(), c.kept);
    }
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_TRUE(platform.messages().empty());
}

// The zero rule also runs when code, not the user, writes the box, and it shows no message.
TEST_F(EntryRulesTest, CodeThatWritesZeroLeavesTheBoxEmpty)
{
    for (const char* name : {"UNIF", "LUNIF"}) {
        SetByCode(Box(name), "0");
        EXPECT_EQ(Box(name).Text(), "") << name;
    }
    SetByCode(Box("PAR", 2), "0");
    EXPECT_EQ(Box("PAR", 2).Text(), "");
    EXPECT_TRUE(platform.messages().empty());
}

// Typing goes character by character, so each partial text meets the box's rule on its own.
TEST_F(EntryRulesTest, TypingBuildsOnlyWhatTheRuleLetsStand)
{
    // A leading 0 vanishes at once; a leading point is refused.
    forms::user::Type(Box("UNIF"), "0");
    // "0" reads zero, so the zero rule empties UNIF before the next key.
    EXPECT_EQ(Box("UNIF").Text(), "");
    forms::user::Type(Box("UNIF"), "25");
    EXPECT_EQ(Box("UNIF").Text(), "25");

    // Moving the focus away means UNIF is entered again; entering selects its whole text, so the
    // "." below replaces "25" and stands alone, which is refused.
    forms::user::Focus(Box("Span"));
    ExpectMessage(MessageOf("UNIF"));
    forms::user::Type(Box("UNIF"), ".");
    EXPECT_EQ(Box("UNIF").Text(), "");

    // A distance below 1 is typed from its point; a 0 first is refused.
    forms::user::Type(Box("DIS", 0), ".5");
    EXPECT_EQ(Box("DIS", 0).Text(), ".5");
    ExpectMessage(MessageOf("DIS"));
    // DIS refuses zero, so the first key "0" is refused and the box emptied.
    forms::user::Type(Box("DIS", 1), "0");
    EXPECT_EQ(Box("DIS", 1).Text(), "");

    // "0." reads 0 and is no accepted text of the unbraced length.
    forms::user::Type(Box("UBLtext"), "0");
    ExpectMessage(MessageOf("UBLtext"));
    // Trace: "0" plus "." gives "0.", which reads 0 and is refused and emptied; the "5" then lands
    // in the empty box, leaving "5".
    forms::user::Type(Box("UBLtext"), ".5");
    EXPECT_EQ(Box("UBLtext").Text(), "5");
    CheckPrompts();
}

// The focus starts in MaxDefl each time, so it is in the refusing box afterwards only if the rule
// moves it there.
TEST_F(EntryRulesTest, SomeRefusalsPutTheFocusBackIntoTheBox)
{
    struct Case {
        const char* box;
        bool focusBack;
    } const cases[] = {
        {"Text1", true}, {"Text2", true}, {"Tribute", true}, {"Pitchtext", true}, {"UNIF", false}, {"Span", false},
    };
    for (const Case& c : cases) {
        forms::user::Focus(Box("MaxDefl"));
        ExpectMessage(MessageOf(c.box));
        // "x" set by code is refused like a user entry and shows the box's message.
        SetByCode(Box(c.box), "x");
        EXPECT_EQ(app.forms().ActiveControl() == &Box(c.box), c.focusBack) << c.box;
    }
    CheckPrompts();
}

// A pasted comma never reaches a box: "1,000" would read 1 where a rule let
// it stand. The load boxes, and the boxes that take any text, drop a typed
// comma as well; the others let it reach their rule, which refuses "1,".
TEST_F(EntryRulesTest, TypedCommasAreRefusedInTheLoadBoxesAndPastedOnesInEveryBox)
{
    struct Case {
        BoxRef box;
        // True where a typed comma is stopped before the box with the comma message; false where
        // it reaches the box and the box's own rule refuses "1,".
        bool refusesComma;
    } const cases[] = {
        {{"UNIF", -1}, true},  {{"LUNIF", -1}, true}, {{"PT", 1}, true},       {{"LPT", 5}, true},
        {{"PAR", 0}, true},    {{"LPAR", 4}, true},   {{"PSF", 2}, true},      {{"LPSF", 0}, true},
        {{"Text1", -1}, true}, {{"Text2", -1}, true}, {{"TribPSF", 0}, false}, {{"Tribute", -1}, false},
        {{"DIS", 0}, false},   {{"BEGP", 0}, false},  {{"ENDP", 0}, false},    {{"Span", -1}, false},
        {{"MaxDefl", -1}, true}, {{"LMaxDefl", -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.name);
        forms::Control& box = Box(c.box);
        // Emptied by code, then "1" is typed, so the comma always follows an accepted "1".
        SetByCode(box, "");
        forms::user::Type(box, "1");
        const int beeps = platform.beeps();
        if (c.refusesComma) {
            ExpectMessage("Please do not enter comma separators.", MsgIcon::Exclamation);
        } else {
            ExpectMessage(MessageOf(c.box.name));  // the comma reaches the box, which refuses "1,"
        }
        forms::user::Type(box, ",");
        // A stopped comma leaves "1"; a comma that reaches the rule empties the box.
        EXPECT_EQ(box.Text(), c.refusesComma ? "1" : "");
        // The comma message itself does not beep; only the rule's refusal adds one.
        EXPECT_EQ(platform.beeps(), beeps + (c.refusesComma ? 0 : 1));
    }
    // Pasted, the comma is kept out of every box, which keeps its text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.name);
        forms::Control& box = Box(c.box);
        // "12" is accepted in every listed box, so a kept "12" shows the paste never changed the
        // text.
        SetByCode(box, "12");
        const int beeps = platform.beeps();
        ExpectMessage("Please do not enter comma separators.", MsgIcon::Exclamation);
        PasteOver(box, "1,500");
        EXPECT_EQ(box.Text(), "12");
        // No beep: the pasted comma is stopped by the comma check, not refused by the box's rule.
        EXPECT_EQ(platform.beeps(), beeps);
    }
    CheckPrompts();
}

// The Insert key copies the text of the calculator's result box into the focused entry box, unless
// the value is too large for that box.
TEST_F(EntryRulesTest, InsertKeyPutsTheCalculatorResultIntoTheBox)
{
    struct Case {
        BoxRef box;
        const char* result;
        bool tooLarge;
        const char* after;
    } const cases[] = {
        {{"UNIF", -1}, "999999", true, "7"},
        {{"UNIF", -1}, "999998.9", false, "999998.9"},
        {{"LPAR", 2}, "1000000", true, "7"},
        {{"PAR", 0}, "250.5", false, "250.5"},
        {{"PT", 0}, "9999999", true, "7"},
        {{"LPT", 3}, "9999998", false, "9999998"},
        {{"DIS", 0}, "123456789", false, "123456789"},
        {{"BEGP", 0}, "2.5", false, "2.5"},
        {{"ENDP", 0}, "3", false, "3"},
        // Boxes without the key keep their text.
        {{"Span", -1}, "12", false, "7"},
        {{"PSF", 0}, "12", false, "7"},
        {{"Text1", -1}, "12", false, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box.name) + " " + c.result);
        forms::Control& box = Box(c.box);
        SetByCode(box, "7");
        // CalculatorResult registers a Form25 holding a CalT box the first time it is needed;
        // writing CalT sets the value Insert reads.
        SetByCode(CalculatorResult(), c.result);
        // A refused insert shows this message and leaves the box at "7".
        if (c.tooLarge) ExpectMessage("Number is too large to insert", MsgIcon::Exclamation);
        forms::user::Key(box, forms::keys::kInsert);
        EXPECT_EQ(box.Text(), c.after);
    }
    // Neither the too-large message nor an insert beeps.
    EXPECT_EQ(platform.beeps(), 0);
    CheckPrompts();
}

// An empty result is inserted as it is, and an empty box is no refusal, so no message appears.
TEST_F(EntryRulesTest, InsertKeyWithAnEmptyCalculatorResultEmptiesTheBox)
{
    // The calculator never opened (or not yet part of the program).
    for (const BoxRef ref : {BoxRef{"UNIF", -1}, BoxRef{"PT", 2}, BoxRef{"DIS", 4}}) {
        SetByCode(Box(ref), "12");
        forms::user::Key(Box(ref), forms::keys::kInsert);
        EXPECT_EQ(Box(ref).Text(), "") << ref.name;
    }
    EXPECT_TRUE(platform.messages().empty());
}

// Accepted without a word from 0.9 to 2; anything outside, empty or not a number is warned about
// with one beep but kept as written.
TEST_F(EntryRulesTest, DurationOutsideItsRangeIsWarnedAboutButKept)
{
    struct Case {
        const char* text;
        bool warned;
    } const cases[] = {
        {"0.9", false}, {"2", false}, {"1.15", false}, {"0.89", true},
        {"2.01", true}, {"", true},   {"abc", true},   {"3", true},
    };
    for (const Case& c : cases) {
        if (c.warned) ExpectMessage(kDurationWarning);
        const int beeps = platform.beeps();
        PasteOver(Box("Dur"), c.text);
        // The warning never changes the text, unlike a refusal.
        EXPECT_EQ(Box("Dur").Text(), c.text);
        EXPECT_EQ(platform.beeps(), beeps + (c.warned ? 1 : 0)) << c.text;
    }
    CheckPrompts();
}

// Retyping the duration passes through texts that read zero, and each of them is warned about.
TEST_F(EntryRulesTest, RetypingTheDurationWarnsAtEachTextThatReadsZero)
{
    forms::user::Focus(Box("Dur"));
    // Deleting the selected "1.00" leaves an empty box, which reads 0 and is warned about.
    ExpectMessage(kDurationWarning);         // the emptied box reads 0
    forms::user::DeleteForward(Box("Dur"));  // the focus selected the whole text
    ASSERT_EQ(Box("Dur").Text(), "");
    ExpectMessage(kDurationWarning);  // "0"
    ExpectMessage(kDurationWarning);  // "0."
    // Of the four steps "0", "0.", "0.9" and "0.90", the first two read 0 and are warned about;
    // with the deletion that makes the three beeps below.
    forms::user::Type(Box("Dur"), "0.90");
    EXPECT_EQ(Box("Dur").Text(), "0.90");
    EXPECT_EQ(platform.beeps(), 3);
    CheckPrompts();
}

TEST_F(EntryRulesTest, EnteringABoxSelectsItsWholeText)
{
    for (const BoxRef ref : {BoxRef{"PT", 4}, BoxRef{"UNIF", -1}, BoxRef{"Dur", -1}, BoxRef{"MaxDefl", -1}}) {
        SetByCode(Box(ref), "1.2");
        // A caret at 1 with nothing selected, so a full selection afterwards can only come from
        // entering the box.
        forms::user::Select(Box(ref), 1, 1);
        // The focus leaves the box so that the next Focus is a real entry.
        forms::user::Focus(OkCalculate());
        forms::user::Focus(Box(ref));
        EXPECT_EQ(Box(ref).SelStart(), 0) << ref.name;
        // 3 is the length of "1.2", the whole text.
        EXPECT_EQ(Box(ref).SelLength(), 3) << ref.name;
    }
}

TEST_F(EntryRulesTest, ChangesResetTheSelectionUnlessTheProgramFillsTheBoxes)
{
    // Plain sets no flag; Suppressed and Refilling set the session flags below; Hips picks
    // IncButton instead of SimpleButton.
    enum Setting { Plain, Suppressed, Refilling, Hips };
    struct Case {
        BoxRef box;
        Setting setting;
        bool resets;
    } const cases[] = {
        {{"UNIF", -1}, Plain, true},       {{"Span", -1}, Plain, true},       {{"MaxDefl", -1}, Plain, true},
        {{"Dur", -1}, Plain, true},        {{"PSF", 0}, Plain, true},         {{"Tribute", -1}, Plain, false},
        {{"UNIF", -1}, Suppressed, false}, {{"DIS", 0}, Suppressed, false},   {{"LMaxDefl", -1}, Suppressed, false},
        {{"UNIF", -1}, Refilling, false},  {{"LUNIF", -1}, Refilling, false}, {{"PT", 0}, Refilling, false},
        {{"LPT", 5}, Refilling, false},    {{"PAR", 1}, Refilling, false},    {{"LPAR", 4}, Refilling, false},
        {{"DIS", 0}, Refilling, true},     {{"Span", -1}, Refilling, true},   {{"PSF", 0}, Refilling, true},
        {{"Text1", -1}, Refilling, true},  {{"UNIF", -1}, Hips, false},       {{"LUNIF", -1}, Hips, false},
        {{"PT", 0}, Hips, true},           {{"PAR", 0}, Hips, true},
    };
    for (const Case& c : cases) {
        // The unscoped enum converts to int for std::to_string, so the trace shows the setting's
        // number.
        SCOPED_TRACE(std::string(c.box.name) + " setting " + std::to_string(c.setting));
        // -1 turns a flag on and 0 turns it off, so every case starts from a known state.
        app.session.suppress_criteria_reset = c.setting == Suppressed ? -1 : 0;
        app.session.load_box_refill_flag = c.setting == Refilling ? -1 : 0;
        // Set through Run like any program change; the two options are used to switch between each
        // other.
        Run([&] { Box(c.setting == Hips ? "IncButton" : "SimpleButton").SetValue(true); });
        // The first write may itself reset; putting "OK" back afterwards means only the change to
        // "1.5" is judged.
        SetByCode(Box(c.box), "2");
        app.selection.selection_status_text = "OK";
        SetByCode(Box(c.box), "1.5");
        // From the cases: Tribute never resets; with the refill flag only the load boxes stop
        // resetting; with IncButton UNIF and LUNIF do not reset while PT and PAR still do.
        EXPECT_EQ(SelectionReset(), c.resets);
    }
}

TEST_F(EntryRulesTest, ProgramRewritesRunTheRuleWithoutAReset)
{
    // As the load adjustments of a calculation do.
    app.session.suppress_criteria_reset = -1;
    ExpectMessage(MessageOf("PT"));
    SetByCode(Box("PT", 0), "-3");
    SetByCode(Box("UNIF"), "0");
    EXPECT_EQ(Box("PT", 0).Text(), "");
    EXPECT_EQ(Box("UNIF").Text(), "");
    EXPECT_FALSE(SelectionReset());
    CheckPrompts();
}

// Load-box changes enable OK Calculate and turn the multiply caption black; the PSF-per-foot boxes
// disable it and turn the caption dark red; the PSF panel boxes only disable it.
TEST_F(EntryRulesTest, ChangesSetOkCalculateAndTheMultiplyCaption)
{
    enum Effect { Untouched, EnabledBlack, DisabledDarkRed, Disabled };
    struct Case {
        BoxRef box;
        const char* text;
        bool refused;
        Effect effect;
    } const cases[] = {
        {{"UNIF", -1}, "5", false, EnabledBlack},
        {{"LUNIF", -1}, "5", false, EnabledBlack},
        {{"UNIF", -1}, "-5", true, EnabledBlack},  // whether the entry stood or not
        {{"Text1", -1}, "5", false, DisabledDarkRed},
        {{"Text2", -1}, "5", false, DisabledDarkRed},
        {{"Tribute", -1}, "5", false, DisabledDarkRed},
        {{"Text1", -1}, "x", true, DisabledDarkRed},
        {{"PSF", 0}, "5", false, Disabled},
        {{"LPSF", 4}, "5", false, Disabled},
        {{"TribPSF", 2}, "-5", true, Disabled},
        {{"PT", 0}, "5", false, Untouched},
        {{"PAR", 0}, "5", false, Untouched},
        {{"Span", -1}, "5", false, Untouched},
    };
    const forms::Color kStartColour{0, 0, 255};
    // Both start states are needed to tell Untouched, which keeps the start state, from the
    // effects that set it.
    for (const bool startEnabled : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box.name) + " \"" + c.text + "\"");
            Run([&] {
                OkCalculate().SetEnabled(startEnabled);
                MultiplyAndInsert().SetForeColor(kStartColour);
            });
            if (c.refused) ExpectMessage(MessageOf(c.box.name));
            PasteOver(Box(c.box), c.text);

            // An effect applies whether the entry stood or was refused, as the "-5" and "x" cases
            // show.
            const bool enabled = c.effect == EnabledBlack || (c.effect == Untouched && startEnabled);
            EXPECT_EQ(OkCalculate().Enabled(), enabled);
            const forms::Color colour = c.effect == EnabledBlack      ? forms::kBlack
                                        : c.effect == DisabledDarkRed ? forms::Color{128, 0, 0}
                                                                      : kStartColour;
            EXPECT_EQ(MultiplyAndInsert().ForeColor(), forms::OptionalColor(colour));
            // An empty box is accepted, so the clearing shows no message, and the next case pastes
            // into an empty box.
            SetByCode(Box(c.box), "");
        }
    }
    CheckPrompts();
}

// The criteria form itself: every box of every array follows its rule.
class CriteriaFormEntryTest : public AppTest {
protected:
    // Loading Form1 runs its load before "OK" is set, so a later empty status comes from a box
    // change.
    void SetUp() override
    {
        Form("Form1");
        app.selection.selection_status_text = "OK";
    }

    // A single box is found by name; otherwise all members of the array of that name are returned.
    std::vector<forms::Control*> Members(const char* name)
    {
        if (forms::Control* single = Form("Form1").Find(name)) return {single};
        return Form("Form1").Array(name);
    }
};

// Every member of every entry array on Form1 refuses "x" with its box's message and a beep, as the
// probe tests show for a few members only.
TEST_F(CriteriaFormEntryTest, EveryEntryBoxRefusesWithItsOwnMessage)
{
    struct Case {
        const char* box;
        std::size_t members;
    } const cases[] = {
        {"UNIF", 1},    {"LUNIF", 1}, {"PT", 6},      {"LPT", 6},         {"PAR", 5},       {"LPAR", 5},  {"DIS", 6},
        {"BEGP", 5},    {"ENDP", 5},  {"PSF", 5},     {"LPSF", 5},        {"TribPSF", 5},   {"Text1", 1}, {"Text2", 1},
        {"Tribute", 1}, {"Span", 1},  {"UBLtext", 1}, {"CantUBLtext", 1}, {"Pitchtext", 1},
    };
    std::size_t expectedMessages = 0;
    for (const Case& c : cases) {
        const std::vector<forms::Control*> boxes = Members(c.box);
        // The member counts match the sizes the probe form builds.
        EXPECT_EQ(boxes.size(), c.members) << c.box;
        for (forms::Control* box : boxes) {
            // Unlike ExpectMessage, the buttons are left at their default and the prompt is not
            // added to a list.
            platform.ExpectMessage({platform::MsgAnswer::Ok, MessageOf(c.box), "Kelvorin", MsgIcon::None, {}});
            Run([&] { box->SetText("x"); });
            EXPECT_EQ(box->Text(), "") << c.box << " " << box->Index();
            ++expectedMessages;
            // ASSERT stops the test here, so back() below is read only when the message count is
            // right.
            ASSERT_EQ(platform.messages().size(), expectedMessages) << c.box;
            EXPECT_EQ(platform.messages().back().prompt, MessageOf(c.box));
        }
    }
    // One beep per refusal, and no other beeps.
    EXPECT_EQ(platform.beeps(), static_cast<int>(expectedMessages));
}

TEST_F(CriteriaFormEntryTest, DurationAndDeflectionLimitsStartWithTheirTexts)
{
    forms::Form& form = Form("Form1");
    EXPECT_EQ(form.Ctl("Dur").Text(), "1.00");
    EXPECT_EQ(form.Ctl("MaxDefl").Text(), "240");
    EXPECT_EQ(form.Ctl("LMaxDefl").Text(), "360");

    // 2.5 lies above 2, so it is warned about but kept.
    platform.ExpectMessage({platform::MsgAnswer::Ok, kDurationWarning, "Kelvorin", MsgIcon::None, {}});
    Run([&] { form.Ctl("Dur").SetText("2.5"); });
    EXPECT_EQ(form.Ctl("Dur").Text(), "2.5");
    Run([&] { form.Ctl("LMaxDefl").SetText(""); });
    EXPECT_EQ(form.Ctl("LMaxDefl").Text(), "");
    // A change on Form1 empties the status text that SetUp set to "OK".
    EXPECT_TRUE(app.selection.selection_status_text.empty());
}

TEST_F(CriteriaFormEntryTest, KeysWorkInTheShownForm)
{
    forms::Form& form = Form("Form1");
    Run([&] { form.Show(); });
    forms::Control& point = form.Ctl("PT", 0);
    platform.ExpectMessage(
        {platform::MsgAnswer::Ok, "Please do not enter comma separators.", "Kelvorin", MsgIcon::Exclamation, {}});
    // The comma is stopped and the digits around it stand, so "1,2" becomes "12".
    forms::user::Type(point, "1,2");
    EXPECT_EQ(point.Text(), "12");

    forms::user::Key(point, forms::keys::kInsert);  // the calculator never opened
    // With no Form25 registered, the result is empty and Insert empties the box.
    EXPECT_EQ(point.Text(), "");
}

}  // namespace
}  // namespace kelvorin::testing
