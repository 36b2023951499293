// The translations between the model and Qt that need no widget: texts and
// caret positions, key codes, and the next stop of the Tab key.

#include <gtest/gtest.h>

#include "forms/runtime.h"
#include "gui/display_text.h"
#include "gui/key_codes.h"
#include "gui/tab_navigation.h"

namespace kelvorin::gui {
namespace {

// DisplayText turns each CRLF, lone CR and lone LF into one LF for Qt; ModelLineBreaks goes back,
// writing CRLF for each LF and leaving an existing CRLF as one break.
TEST(DisplayText, LineBreaksAndMnemonicsShowAsQtShowsThem)
{
    EXPECT_EQ(DisplayText("a\r\nb\rc\nd"), "a\nb\nc\nd");
    // A single & marks the access key and is dropped, && stands for one literal ampersand, and a
    // trailing & with nothing after it to mark is kept.
    EXPECT_EQ(WithoutMnemonic("E&xit"), "Exit");
    EXPECT_EQ(WithoutMnemonic("Load && Span"), "Load & Span");
    EXPECT_EQ(WithoutMnemonic("end&"), "end&");
    EXPECT_EQ(ModelLineBreaks("one\ntwo\r\nthree"), "one\r\ntwo\r\nthree");
    // The degree sign checks that UTF-8 input comes out as the same characters on screen.
    EXPECT_EQ(DisplayText("12° Pitch"), QString::fromUtf8("12° Pitch"));
}

// Model positions count CRLF as two and a character as one whatever its UTF-8 length; widget
// positions count CRLF as one and a character beyond the Basic Multilingual Plane as two UTF-16
// units, so after the emoji the model says 1 and the widget 2.
TEST(DisplayText, CaretPositionsCountCrLfOnceOnScreen)
{
    struct Case {
        const char* text;
        int model;
        int widget;
    };
    // "ab\r\ncd": the caret after "\r\n" is at 4 in the model and 3 on screen.
    const Case cases[] = {
        {"ab\r\ncd", 0, 0}, {"ab\r\ncd", 2, 2}, {"ab\r\ncd", 4, 3}, {"ab\r\ncd", 6, 5},
        {"a\rb", 2, 2},     {"é1", 1, 1},       {"😀x", 1, 2},      {"😀x", 2, 3},
    };
    // Each case is checked in both directions, so the two conversions stay inverses of each other
    // on these texts.
    for (const Case& c : cases) {
        EXPECT_EQ(WidgetPosition(c.text, c.model), c.widget) << c.text << " at " << c.model;
        EXPECT_EQ(ModelPosition(c.text, c.widget), c.model) << c.text << " at " << c.widget;
    }
    // Positions past the end stop at the end.
    EXPECT_EQ(WidgetPosition("ab", 9), 2);
    EXPECT_EQ(ModelPosition("ab", 9), 2);
}

TEST(KeyCodes, QtKeysGiveTheClassicCodes)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::int16_t code;
    };
    // Letters give their uppercase codes with or without Shift, Return and keypad Enter both give
    // 13, keypad keys get codes apart from the main row (keypad period 110 against 190), and an
    // unknown key gives 0.
    const Case cases[] = {
        {Qt::Key_A, {}, 65},          {Qt::Key_Z, Qt::ShiftModifier, 90}, {Qt::Key_0, {}, 48},
        {Qt::Key_9, {}, 57},          {Qt::Key_Return, {}, 13},           {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Backspace, {}, 8},   {Qt::Key_Insert, {}, 45},           {Qt::Key_Delete, {}, 46},
        {Qt::Key_F1, {}, 112},        {Qt::Key_F4, {}, 115},              {Qt::Key_Left, {}, 37},
        {Qt::Key_Down, {}, 40},       {Qt::Key_Comma, {}, 188},           {Qt::Key_Period, {}, 190},
        {Qt::Key_Period, Qt::KeypadModifier, 110}, {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Escape, {}, 27},     {Qt::Key_unknown, {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassicKeyCode(c.key, c.modifiers), c.code) << "key " << c.key;
    // Shift, Ctrl and Alt add 1, 2 and 4, so all three together give 7 and Ctrl alone gives 2.
    EXPECT_EQ(ShiftMask(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(ShiftMask(Qt::ControlModifier), 2);
}

// A form with a text box, a frame holding three options and a button is registered and shown fresh
// for each test.
class TabNavigation : public ::testing::Test {
protected:
    forms::FormRuntime runtime;
    forms::Form* form = nullptr;

    void SetUp() override
    {
        form = &runtime.Register("F", [](forms::Form& f) {
            f.Add(forms::ControlKind::TextBox, "A");
            forms::Control& frame = f.Add(forms::ControlKind::Frame, "Group");
            // The options are put in the frame so that they tab as one group.
            for (std::int16_t i = 0; i < 3; ++i) f.Add(forms::ControlKind::Option, "Opt", i).SetContainer(&frame);
            f.Add(forms::ControlKind::Button, "B");
        });
        runtime.Run([&] { form->Show(); });
    }
    forms::Control* Next(const char* from, bool forward = true, std::int16_t index = -1)
    {
        // The tab order is taken from the runtime anew on each call, so changes a test makes to
        // choice, visibility or enabled state are seen.
        return NextInTabOrder(runtime.TabOrder(*form), &form->Ctl(from, index), forward);
    }
};

TEST_F(TabNavigation, OptionGroupIsOneStopAtItsChosenOption)
{
    EXPECT_EQ(Next("A"), &form->Ctl("Opt", 0));  // none chosen: each option stops
    form->Ctl("Opt", 2).SetValue(true);
    EXPECT_EQ(Next("A"), &form->Ctl("Opt", 2));
    // Going backwards from B also stops at the chosen option, not at the group's last option.
    EXPECT_EQ(Next("B", false), &form->Ctl("Opt", 2));
    EXPECT_EQ(Next("B"), &form->Ctl("A"));  // wraps round
}

TEST_F(TabNavigation, SkipsWhatCannotTakeTheFocus)
{
    // Hiding the frame takes its options out of the tab order with it.
    form->Ctl("Group").SetVisible(false);
    EXPECT_EQ(Next("A"), &form->Ctl("B"));
    form->Ctl("B").SetEnabled(false);
    // With the group hidden and B disabled, no control other than the starting one is left, and
    // the result is null rather than A again.
    EXPECT_EQ(Next("A"), nullptr);  // nothing else can take it
}

}  // namespace
}  // namespace kelvorin::gui
