// Change and click rules: raised from code only on a real change, nested
// when a rule changes its own box; option groups; MaxLength.

#include "form_fixture.h"

namespace kelvorin::forms::testing {
namespace {

// Form F holds a text box limited to six characters whose change rule logs and rejects "bad", and
// a frame with a three-member option array. It also has one option outside the frame, a check box
// and a two-item drop-down list. Every handler writes to the log, so tests compare event order
// through Joined().
class ControlEventsTest : public FormTest {
protected:
    Form* form = nullptr;

    void SetUp() override
    {
        form = &runtime.Register("F", [this](Form& f) {
            Control& box = f.Add(ControlKind::TextBox, "Box");
            box.SetMaxLength(6);
            box.on_change = [this](Control& c) {
                Record("change[" + c.Text() + "]");
                // A refused entry empties its own box: the rule runs again, nested.
                if (c.Text() == "bad") {
                    // This SetText raises Change again before the handler goes on, so "refused" is
                    // logged after the nested "change[]".
                    c.SetText("");
                    Record("refused");
                }
            };
            Control& frame = f.Add(ControlKind::Frame, "Group");
            for (std::int16_t i = 0; i < 3; ++i) {
                Control& option = f.Add(ControlKind::Option, "Opt", i);
                option.SetContainer(&frame);
                option.on_click = [this](Control& c) { Record("click" + std::to_string(c.Index())); };
            }
            Control& loose = f.Add(ControlKind::Option, "Loose");
            loose.on_click = [this](Control&) { Record("clickLoose"); };
            Control& check = f.Add(ControlKind::CheckBox, "Check");
            check.on_click = [this](Control& c) { Record("check" + std::to_string(c.Value())); };
            Control& combo = f.Add(ControlKind::ComboBox, "Combo");
            combo.SetStyle(ComboStyle::DropDownList);
            combo.AddItem("A");
            combo.AddItem("B");
            combo.on_click = [this](Control& c) { Record("combo" + c.Text()); };
        });
        runtime.Run([&] { form->Show(); });
        // Showing the form may raise events; clearing the log leaves each test only its own.
        log.clear();
    }
    Control& Box() { return form->Ctl("Box"); }
};

// Setting the same text twice raises Change once. Going from "12" to "" is a change, but a second
// "" is not.
TEST_F(ControlEventsTest, ChangeRaisedOnlyWhenTextChanges)
{
    Box().SetText("12");
    Box().SetText("12");
    Box().SetText("");
    Box().SetText("");
    EXPECT_EQ(Joined(), "change[12] change[]");
}

TEST_F(ControlEventsTest, RuleThatEmptiesItsBoxRunsNestedBeforeGoingOn)
{
    Box().SetText("bad");
    EXPECT_EQ(Joined(), "change[bad] change[] refused");
    EXPECT_EQ(Box().Text(), "");
}

TEST_F(ControlEventsTest, EachKeystrokeIsOneChange)
{
    // Typing goes one key at a time, each with its own Change, and the caret ends after the last
    // character, at 3.
    user::Type(Box(), "1.5");
    EXPECT_EQ(Joined(), "change[1] change[1.] change[1.5]");
    EXPECT_EQ(Box().SelStart(), 3);
}

// Typing or pasting over a selection always leaves the caret after what was
// put in with nothing selected, also when the text stays as it was; only
// Change waits for a real change.
TEST_F(ControlEventsTest, ReplacingASelectionMovesTheCaretEvenWhenTheTextStays)
{
    // Each case sets the text and selects selLength characters from selStart. It then types or
    // pastes input and checks the text, the caret and the logged changes.
    struct Case {
        const char* what;
        const char* before;
        std::int32_t selStart, selLength;
        bool pasted;  // false: typed key by key
        const char* input;
        const char* after;
        std::int32_t caret;
        const char* changes;
    } const cases[] = {
        {"same first character", "2", 0, 1, false, "24", "24", 2, "change[24]"},
        {"same first character", "1", 0, 1, false, "16", "16", 2, "change[16]"},
        {"same first character", "1", 0, 1, false, "1.2", "1.2", 3, "change[1.] change[1.2]"},
        {"same whole text typed", "12", 0, 2, false, "12", "12", 2, "change[1] change[12]"},
        {"same whole text pasted", "12", 0, 2, true, "12", "12", 2, ""},
        {"paste equal to the selection", "1234", 1, 2, true, "23", "1234", 3, ""},
        {"empty replacement of no selection", "12", 1, 0, true, "", "12", 1, ""},
        {"empty replacement of a selection", "123", 1, 1, true, "", "13", 1, "change[13]"},
    };
    // Example: typing "24" over a selected "2" replaces "2" with "2" on the first key, which is no
    // change. Only the second key logs change[24]. A paste equal to the selection logs nothing but
    // still moves the caret.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " \"" + c.input + "\" over \"" + c.before + "\"");
        // Set inside Run, and the log is cleared afterwards, so only the input's own changes are
        // compared.
        runtime.Run([&] { Box().SetText(c.before); });
        user::Select(Box(), c.selStart, c.selLength);
        log.clear();
        if (c.pasted) {
            user::Paste(Box(), c.input);
        } else {
            user::Type(Box(), c.input);
        }
        EXPECT_EQ(Box().Text(), c.after);
        EXPECT_EQ(Box().SelStart(), c.caret);
        EXPECT_EQ(Box().SelLength(), 0);
        EXPECT_EQ(Joined(), c.changes);
    }
    // After a paste that changed nothing, the next key goes after it.
    runtime.Run([&] { Box().SetText("1234"); });
    // Pasting "23" over "23" leaves "1234" with the caret at 3, so the typed "x" goes in there,
    // giving "123x4".
    user::Select(Box(), 1, 2);
    user::Paste(Box(), "23");
    user::Type(Box(), "x");
    EXPECT_EQ(Box().Text(), "123x4");
}

TEST_F(ControlEventsTest, MaxLengthLimitsTypingAndPastingButNotCode)
{
    // MaxLength 6 cuts typed and pasted input to six characters, but SetText from code keeps all
    // 16.
    user::Type(Box(), "12345678");
    EXPECT_EQ(Box().Text(), "123456");
    user::Select(Box(), 0, 6);
    user::Paste(Box(), "abcdefghij");
    EXPECT_EQ(Box().Text(), "abcdef");
    Box().SetText("124.852812290192");
    EXPECT_EQ(Box().Text(), "124.852812290192");
}

TEST_F(ControlEventsTest, TypingReplacesTheSelection)
{
    Box().SetText("1234");
    user::Select(Box(), 1, 2);
    user::Type(Box(), "9");
    EXPECT_EQ(Box().Text(), "194");
    // kBack with nothing selected removes the character before the caret, which sits after the
    // typed "9", so "194" becomes "14".
    user::Key(Box(), keys::kBack);
    EXPECT_EQ(Box().Text(), "14");
}

TEST_F(ControlEventsTest, DeleteKeyRemovesSelectionOrNextCharacterInOneChange)
{
    Box().SetText("1234");
    log.clear();
    // With the caret after "1" in "1234", the "2" goes, giving "134". A two-character selection
    // then removes "13", giving "4". Caret 1 of "4" is the end, so the last delete logs nothing.
    user::Select(Box(), 1, 0);
    user::DeleteForward(Box());
    user::Select(Box(), 0, 2);
    user::DeleteForward(Box());
    user::Select(Box(), 1, 0);
    user::DeleteForward(Box());  // at the end: nothing to delete
    EXPECT_EQ(Joined(), "change[134] change[4]");
    EXPECT_EQ(Box().Text(), "4");
}

TEST_F(ControlEventsTest, DeleteKeySwallowedByKeyDownLeavesTheText)
{
    Box().SetText("12");
    // Zeroing key in KeyDown swallows the delete: the text stays and no Change follows. The log
    // keeps the code the handler saw before zeroing it.
    Box().on_key_down = [this](Control&, std::int16_t& key, std::int16_t) {
        Record("down" + std::to_string(key));
        key = 0;
    };
    user::Select(Box(), 0, 0);
    log.clear();
    user::DeleteForward(Box());
    EXPECT_EQ(Joined(), "down46");
    EXPECT_EQ(Box().Text(), "12");
}

TEST_F(ControlEventsTest, KeyPressMayCancelTheCharacter)
{
    // A cancelled character makes no edit, so "1,0" logs change[1], the cancel, then change[10].
    Box().on_key_press = [this](Control&, std::int16_t& key) {
        if (key == keys::kComma) {
            key = 0;
            Record("comma");
        }
    };
    user::Type(Box(), "1,0");
    EXPECT_EQ(Box().Text(), "10");
    EXPECT_EQ(Joined(), "change[1] comma change[10]");
}

// A key's release comes after its edit, also when KeyPress cancelled the
// character; code and pastes release no key.
TEST_F(ControlEventsTest, KeyUpFollowsTheEditOfEachKey)
{
    Box().on_key_press = [](Control&, std::int16_t& key) {
        if (key == keys::kComma) key = 0;
    };
    Box().on_key_up = [this](Control& c, std::int16_t key, std::int16_t) {
        Record("up" + std::to_string(key) + "[" + c.Text() + "]");
    };
    // Each key's release comes after its edit: "1" logs change[1] then up49, and the cancelled
    // comma logs up44 with the text unchanged. SetText and Paste log changes with no release.
    user::TypeKeys(Box(), "1,");
    runtime.Run([&] { Box().SetText("2"); });
    // SetText leaves the caret at 0, so "3" goes in before "2", giving "32".
    user::Paste(Box(), "3");
    // A bare key release raises only KeyUp and changes no text.
    user::KeyUp(Box(), keys::kBack);
    EXPECT_EQ(Joined(), "change[1] up49[1] up44[1] change[2] change[32] up8[32]");
}

TEST_F(ControlEventsTest, SelectingAnOptionClearsItsFrameAndClicksOnce)
{
    // Setting Loose and then Opt(1) raises a click each, and setting Opt(1) again is no change.
    // The user's click on Opt(2) clears Opt(1). Value reads -1 when set and 0 when clear.
    form->Ctl("Loose").SetValue(true);
    form->Ctl("Opt", 1).SetValue(true);
    form->Ctl("Opt", 1).SetValue(true);
    user::Click(form->Ctl("Opt", 2));
    EXPECT_EQ(Joined(), "clickLoose click1 click2");
    EXPECT_EQ(form->Ctl("Opt", 1).Value(), 0);
    EXPECT_EQ(form->Ctl("Opt", 2).Value(), -1);
    // An option outside the frame is another group.
    EXPECT_EQ(form->Ctl("Loose").Value(), -1);
}

TEST_F(ControlEventsTest, CheckBoxAndListClickOnRealChangeOnly)
{
    // Check set to 1 twice clicks once, and the user's click takes it to 0. SetListIndex(1) twice
    // clicks once with "B". Setting the list's text to "A" selects A and clicks.
    form->Ctl("Check").SetValue(std::int16_t{1});
    form->Ctl("Check").SetValue(std::int16_t{1});
    user::Click(form->Ctl("Check"));
    form->Ctl("Combo").SetListIndex(1);
    form->Ctl("Combo").SetListIndex(1);
    form->Ctl("Combo").SetText("A");
    EXPECT_EQ(Joined(), "check1 check0 comboB comboA");
}

TEST_F(ControlEventsTest, HiddenOrDisabledFrameBlocksFocusAndUserInput)
{
    // A disabled frame leaves the option's own Enabled true but EffectivelyEnabled false, so focus
    // and clicks do nothing. A hidden frame blocks focus in the same way.
    Control& frame = form->Ctl("Group");
    Control& option = form->Ctl("Opt", 0);
    frame.SetEnabled(false);
    EXPECT_TRUE(option.Enabled());
    EXPECT_FALSE(option.EffectivelyEnabled());
    option.SetFocus();
    EXPECT_NE(runtime.ActiveControl(), &option);
    user::Click(option);
    EXPECT_EQ(option.Value(), 0);
    frame.SetEnabled(true);
    frame.SetVisible(false);
    option.SetFocus();
    EXPECT_NE(runtime.ActiveControl(), &option);
    frame.SetVisible(true);
    option.SetFocus();
    EXPECT_EQ(runtime.ActiveControl(), &option);
}

TEST_F(ControlEventsTest, FocusMovesWithLostAndGotFocus)
{
    Control& check = form->Ctl("Check");
    Box().on_lost_focus = [this](Control&) { Record("Box.Lost"); };
    check.on_got_focus = [this](Control&) { Record("Check.Got"); };
    Box().SetFocus();
    log.clear();
    // A user click moves focus first, so LostFocus and GotFocus come before the click's own event.
    user::Click(check);
    EXPECT_EQ(Joined(), "Box.Lost Check.Got check1");
}

TEST_F(ControlEventsTest, SelectionIsClampedToTheText)
{
    // SelLength is cut to what remains after SelStart, and SelStart to the text length: 10 becomes
    // 4, and 9 becomes 4.
    Box().SetText("abcd");
    Box().SetSelStart(0);
    Box().SetSelLength(10);
    EXPECT_EQ(Box().SelLength(), 4);
    EXPECT_EQ(Box().SelText(), "abcd");
    Box().SetSelStart(9);
    EXPECT_EQ(Box().SelStart(), 4);
}

}  // namespace
}  // namespace kelvorin::forms::testing
