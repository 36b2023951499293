// The eighteen number boxes of the stud panel: what each lets stand, its
// refusal (beep, emptied, its message, the focus back), the zero it shows
// empty, the typed comma it refuses, and the focus selection.

#include "stud_panel_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

// How a box shows a zero written into it: kKept leaves the zero as written, kEmptied shows the box
// empty, and kSpacing (the spacing box alone) shows "0", which is also what that box is left
// holding after any refusal.
enum Zero { kKept, kEmptied, kSpacing };

// One row per number box. maxLength 0 means the box has no limit, so Fb, Fc and E select nothing
// on focus. refusesComma true means a typed comma is dropped with the thousands warning. False
// means the comma reaches the box's own rule. refusal is the message that rule shows.
struct BoxRule {
    const char* name;
    std::int32_t maxLength;
    Zero zero;
    bool refusesComma;
    const char* refusal;
};

// The loops below run every check over each row, so a box added here is tested for length,
// alignment, refusal, zero display and commas at once.
const BoxRule kBoxes[] = {
    {"AxialPLFtextbox", 6, kKept, true, "Please enter a valid numeric value for the Axial PLF Load."},
    {"AxialPointTextbox", 7, kKept, true, "Please enter a valid numeric value for the Axial Point Load."},
    {"AxialDurTextbox", 4, kKept, false, "Please enter a valid numeric value for the Axial Duration of Load."},
    {"WindA", 5, kEmptied, true, "Please enter a valid numeric value for the Wind Load A."},
    {"BegA", 5, kEmptied, true, "Please enter a valid numeric value for the Beg Distance A."},
    {"EndA", 5, kEmptied, true, "Please enter a valid numeric value for the End Distance A."},
    {"WindB", 5, kEmptied, true, "Please enter a valid numeric value for the Wind Load B."},
    {"BegB", 5, kEmptied, true, "Please enter a valid numeric value for the Beg Distance B."},
    {"EndB", 5, kEmptied, true, "Please enter a valid numeric value for the End Distance B."},
    {"WindC", 5, kEmptied, true, "Please enter a valid numeric value for the Wind Load C."},
    {"BegC", 5, kEmptied, true, "Please enter a valid numeric value for the Beg Distance C."},
    {"EndC", 5, kEmptied, true, "Please enter a valid numeric value for the End Distance C."},
    {"DurWindTextbox", 4, kKept, true, "Please enter a valid numeric value for the Wind Duration of Load."},
    {"WindStudHt", 6, kEmptied, true, "Please enter a valid numeric value for the Stud Height."},
    {"WindStudSpacing", 3, kSpacing, false, "Please enter a valid numeric value for the Stud spacing oc in inches."},
    {"WindStudFb", 0, kEmptied, true, "Please enter a valid numeric value for the Fb base value."},
    {"WindStudFc", 0, kEmptied, false, "Please enter a valid numeric value for the Fc base value."},
    {"WindStudE", 0, kEmptied, false, "Please enter a valid numeric value for the E Base Value."},
};

// The box lengths and alignment come first. The contents checked after them are the ones the
// fixture's load writes, before any box rule has run.
TEST_F(StudPanelTest, BoxesHoldTheirLengthsCentredAndTheirLoadContents)
{
    for (const BoxRule& box : kBoxes) {
        EXPECT_EQ(Ctl(box.name).MaxLength(), box.maxLength) << box.name;
        EXPECT_EQ(Ctl(box.name).Align(), forms::Alignment::Center) << box.name;
    }
    // The load's contents; no rule has run on them ("0" in BegA stands).
    EXPECT_EQ(Text("AxialDurTextbox"), "1.0");
    EXPECT_EQ(Text("BegA"), "0");
    EXPECT_EQ(Text("DurWindTextbox"), "1.6");
    EXPECT_EQ(Text("WindStudSpacing"), "16");
    EXPECT_EQ(Ctl("RepWindStud").Value(), 1);
    EXPECT_EQ(Ctl("RepIBCCheck").Value(), 0);
    EXPECT_TRUE(Ctl("RepIBCCheck").Enabled());
    EXPECT_EQ(Ctl("WindFrame").Caption(), "Combined Axial and Wind Loaded Studs");
}

// Each neighbour pair must have a strictly rising TabIndex. The list also holds the spin button,
// the two combos and the two check boxes, which have no row in kBoxes.
TEST_F(StudPanelTest, TheInputsFollowOneAnotherInTheirTabOrder)
{
    const char* const order[] = {"AxialPLFtextbox", "AxialPointTextbox", "AxialDurSpinBut", "AxialDurTextbox",
                                 "WindA", "BegA", "EndA", "WindB", "BegB", "EndB", "WindC", "BegC", "EndC",
                                 "DurWindTextbox", "WindStudHt", "BreadthCombo", "DepthCombo", "WindStudSpacing",
                                 "WindStudCombo", "WindStudFb", "WindStudFc", "WindStudE", "RepWindStud",
                                 "RepIBCCheck"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(Ctl(order[i - 1]).TabIndex(), Ctl(order[i]).TabIndex()) << order[i - 1] << " then " << order[i];
}

// SetByCode writes the whole text at once, so "1,500" and "12ft" reach the rule unbroken rather
// than being stopped at their first bad key.
TEST_F(StudPanelTest, EveryBoxRefusesWhatIsNoNumberOfZeroOrMore)
{
    // Each refused text, set as the record reader sets it (whole, past the
    // box's length): a beep, the box emptied (the spacing box
    // refuses its empty text too: a second beep and message, then "0"),
    // the box's message, the focus back in the box.
    for (const char* pasted : {"-2", "abc", "12ft", "1e400", "nan", "1,500", "."}) {
        for (const BoxRule& box : kBoxes) {
            SCOPED_TRACE(std::string(box.name) + " <- " + pasted);
            const int beeps = platform.beeps();
            // The spacing box refuses twice. For example, "abc" is refused and the box emptied,
            // then the empty text is refused too and "0" is written: two beeps and two messages.
            const int times = box.zero == kSpacing ? 2 : 1;
            for (int i = 0; i < times; ++i) ExpectMessage(box.refusal);
            SetByCode(box.name, pasted);
            EXPECT_EQ(Text(box.name), box.zero == kSpacing ? "0" : "");
            EXPECT_EQ(platform.beeps(), beeps + times);
            EXPECT_TRUE(Ctl(box.name).HasFocus());
            // No message queued with ExpectMessage may be left unshown after the write.
            EXPECT_EQ(platform.PendingAnswers(), 0u);
        }
    }
}

// "12.5" stands in every box and shows no message. Each spelling of zero then follows the row's
// Zero value.
TEST_F(StudPanelTest, NumbersStandAndZeroIsShownAsEachBoxShowsIt)
{
    for (const BoxRule& box : kBoxes) {
        SCOPED_TRACE(box.name);
        SetByCode(box.name, "12.5");
        EXPECT_EQ(Text(box.name), "12.5");
        for (const char* zero : {"0", "0.", "00", "0.000"}) {
            SetByCode(box.name, zero);
            // For example, "0.000" stays "0.000" in AxialDurTextbox, becomes "0" in
            // WindStudSpacing and becomes "" in WindA.
            const std::string kept = box.zero == kKept ? zero : box.zero == kSpacing ? "0" : "";
            EXPECT_EQ(Text(box.name), kept) << zero;
        }
    }
    EXPECT_TRUE(platform.messages().empty());
}

// Emptying the box by typing gives only one refusal, because the box holds no bad text to refuse
// first; it ends as "0" with one beep.
TEST_F(StudPanelTest, EmptyingTheSpacingShowsItsMessageOnceAndLeavesZero)
{
    ExpectMessage("Please enter a valid numeric value for the Stud spacing oc in inches.");
    TypeOver("WindStudSpacing", "");
    EXPECT_EQ(Text("WindStudSpacing"), "0");
    EXPECT_EQ(platform.beeps(), 1);
}

// Here the typed "x" is refused first, and then the emptied box is refused again before "0" is
// written, so two beeps follow.
TEST_F(StudPanelTest, TypingALetterIntoTheSpacingShowsTheMessageTwice)
{
    ExpectMessage("Please enter a valid numeric value for the Stud spacing oc in inches.");
    ExpectMessage("Please enter a valid numeric value for the Stud spacing oc in inches.");
    TypeOver("WindStudSpacing", "x");
    EXPECT_EQ(Text("WindStudSpacing"), "0");
    EXPECT_EQ(platform.beeps(), 2);
}

TEST_F(StudPanelTest, EndBRefusesMinusTwo)
{
    // Typed, the "-" alone is refused at once; pasted, the whole "-2".
    ExpectMessage("Please enter a valid numeric value for the End Distance B.");
    // Pasting delivers "-2" whole, so the rule refuses it once: one beep, the box emptied and the
    // focus back in EndB.
    PasteOver("EndB", "-2");
    EXPECT_EQ(Text("EndB"), "");
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_TRUE(Ctl("EndB").HasFocus());
}

TEST_F(StudPanelTest, BegAKeepsItsZeroOnlyUntilItsFirstChange)
{
    EXPECT_EQ(Text("BegA"), "0");
    // As the check does for an empty BegA: the rule empties it again.
    SetByCode("BegA", "");
    // Once the empty write has run the rule, a written "0" is emptied like in any kEmptied box. A
    // zero typed into WindA behaves the same way.
    SetByCode("BegA", "0");
    EXPECT_EQ(Text("BegA"), "");
    TypeOver("WindA", "0");
    EXPECT_EQ(Text("WindA"), "");
}

TEST_F(StudPanelTest, ATypedCommaIsDroppedWithAWarningWhereMarked)
{
    for (const BoxRule& box : kBoxes) {
        SCOPED_TRACE(box.name);
        PasteOver(box.name, "12");
        forms::Control& ctl = Ctl(box.name);
        // The caret is placed after "12" with nothing selected, so the comma would land at the
        // end.
        forms::user::Select(ctl, 2, 0);
        if (box.refusesComma) {
            ExpectMessage("Please do not enter commas as thousand separators.", MsgIcon::Exclamation);
            forms::user::TypeChar(ctl, ',');
            EXPECT_EQ(ctl.Text(), "12");
            // A dropped comma leaves "12" as it was and makes no beep.
            EXPECT_EQ(platform.beeps(), 0);
        } else {
            // The comma reaches the box, whose rule refuses "12,".
            const int times = box.zero == kSpacing ? 2 : 1;
            for (int i = 0; i < times; ++i) ExpectMessage(box.refusal);
            forms::user::TypeChar(ctl, ',');
            EXPECT_EQ(platform.PendingAnswers(), 0u);
        }
        // The shown messages are cleared so that each box's expectations start empty.
        platform.ForgetShown();
    }
}

TEST_F(StudPanelTest, FocusSelectsTheTextForTheBoxsMaximumLength)
{
    PasteOver("WindStudHt", "10.75");
    PasteOver("WindStudFb", "900");
    // Focusing WindA first makes the focus on WindStudHt a real change, so its select-on-focus
    // rule runs and selects the whole "10.75".
    forms::user::Focus(Ctl("WindA"));
    forms::user::Focus(Ctl("WindStudHt"));
    EXPECT_EQ(Ctl("WindStudHt").SelStart(), 0);
    EXPECT_EQ(Ctl("WindStudHt").SelText(), "10.75");
    // Fb, Fc and E have no maximum length: the caret at the start.
    forms::user::Focus(Ctl("WindStudFb"));
    EXPECT_EQ(Ctl("WindStudFb").SelStart(), 0);
    EXPECT_EQ(Ctl("WindStudFb").SelLength(), 0);
}

}  // namespace
}  // namespace kelvorin::testing
