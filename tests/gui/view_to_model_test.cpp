// The user's clicks, keys, choices and close box reach the model through
// the runtime's user actions, which run the form's handlers once each.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

// The click also makes the button the runtime's active control, as a mouse press moves the focus.
TEST_F(ViewTest, ClickOnAButtonRunsItsClickOnce)
{
    QTest::mouseClick(Widget("Calc"), Qt::LeftButton);
    EXPECT_EQ(Joined(), "Calc.Click");
    EXPECT_EQ(runtime.ActiveControl(), &Ctl("Calc"));
}

TEST_F(ViewTest, ChecksAndOptionsChangeOnlyAsTheModelSays)
{
    QTest::mouseClick(Widget("Keep"), Qt::LeftButton);
    QTest::mouseClick(Widget("Opt", 1), Qt::LeftButton);
    // A second click on the already chosen option still runs its Click and logs Opt1, and the
    // radio button stays on.
    QTest::mouseClick(Widget("Opt", 1), Qt::LeftButton);  // clicking the chosen option clicks again
    EXPECT_EQ(Joined(), "Keep1 Opt1 Opt1");
    EXPECT_EQ(Widget<QCheckBox>("Keep")->checkState(), Qt::Checked);
    EXPECT_TRUE(Widget<QRadioButton>("Opt", 1)->isChecked());  // Qt did not toggle it off
    EXPECT_FALSE(Widget<QRadioButton>("Opt", 0)->isChecked());

    // A rule that refuses the tick: the box shows the model's value.
    Ctl("Keep").on_click = [this](forms::Control& c) {
        // Keep is ticked at this point, so the click clears it; the handler logs and sets it back
        // to 1, which raises Click again, and that second run logs without changing anything: one
        // user click logs "refused" twice and the box ends ticked.
        Record("refused");
        if (c.Value() == 0) c.SetValue(std::int16_t{1});
    };
    log.clear();
    QTest::mouseClick(Widget("Keep"), Qt::LeftButton);
    EXPECT_EQ(Joined(), "refused refused");
    // Qt's own toggle to unchecked is overridden by the model's value.
    EXPECT_EQ(Widget<QCheckBox>("Keep")->checkState(), Qt::Checked);
}

TEST_F(ViewTest, TypingIsOneChangePerCharacterWithinMaxLength)
{
    // Seven keys are typed, but MaxLength stops the text at five, and the last two keys change
    // nothing and log nothing.
    QTest::keyClicks(Widget("Box"), "1234567");
    EXPECT_EQ(Ctl("Box").Text(), "12345");
    EXPECT_EQ(Widget<QLineEdit>("Box")->text(), "12345");
    EXPECT_EQ(Joined(), "change[1] change[12] change[123] change[1234] change[12345]");
    EXPECT_EQ(Widget<QLineEdit>("Box")->cursorPosition(), 5);
}

TEST_F(ViewTest, KeyPressRuleMayCancelATypedCharacter)
{
    // Setting the key to 0 in KeyPress swallows the character; KeyDown has already run with the
    // key's code by then.
    Ctl("Box").on_key_press = [this](forms::Control&, std::int16_t& key) {
        if (key == forms::keys::kComma) {
            key = 0;
            Record("comma");
        }
    };
    Ctl("Box").on_key_down = [this](forms::Control&, std::int16_t& key, std::int16_t) {
        Record("down" + std::to_string(key));
    };
    QTest::keyClicks(Widget("Box"), "1,a");
    // Traced: '1' logs down49 then change[1]; ',' logs down188 and comma with no change; 'a' logs
    // down65 and change[1a]. KeyDown sees the classic codes, while the text gets the lowercase
    // letter typed.
    EXPECT_EQ(Joined(), "down49 change[1] down188 comma down65 change[1a]");
}

TEST_F(ViewTest, EditingKeysGoThroughTheModel)
{
    auto* edit = Widget<QLineEdit>("Box");
    QTest::keyClicks(edit, "1234");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Ctl("Box").Text(), "123");
    // Moving the caret raises no change event; only SelStart follows it.
    QTest::keyClick(edit, Qt::Key_Home);  // Qt moves the caret, the model follows
    EXPECT_EQ(Ctl("Box").SelStart(), 0);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(Ctl("Box").Text(), "23");
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(Ctl("Box").SelLength(), 2);
    // Ctrl+Z leaves the text at "23": Qt's undo is not allowed to change the text past the model.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);  // no undo behind the model's back
    EXPECT_EQ(edit->text(), "23");

    QGuiApplication::clipboard()->setText("98765");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // replaces the selection, cut to MaxLength
    EXPECT_EQ(Ctl("Box").Text(), "98765");
    EXPECT_EQ(edit->text(), "98765");
    // One change per edit, and none at all for Home, Shift+End or Ctrl+Z.
    EXPECT_EQ(Joined(), "change[1] change[12] change[123] change[1234] change[123] change[23] change[98765]");
}

TEST_F(ViewTest, ListChoicesReachTheModel)
{
    // Down in the drop-down list moves the choice from index 0 to 1 and runs the combo's Click.
    QTest::keyClick(Widget("Combo"), Qt::Key_Down);
    EXPECT_EQ(Ctl("Combo").ListIndex(), 1);
    auto* list = Widget<QListWidget>("List");
    // The clicks aim at the centre of the third row so that they land on "4x" whatever the list's
    // style.
    const QPoint third = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
    // The double click on the same row adds only List.DblClick, not a second List[4x].
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
    EXPECT_EQ(Joined(), "Combo[Southern Pine] List[4x] List.DblClick");
}

TEST_F(ViewTest, LabelsMenusAndBarItemsAreClicked)
{
    QTest::mouseClick(Widget("Title"), Qt::LeftButton);
    // Triggering the actions directly stands for choosing the items; each logs its own name.
    view.ActionOf(Ctl("MnuNew"))->trigger();
    view.ActionOf(Ctl("MnuHelp"))->trigger();
    // A checked item keeps the model's mark, whatever Qt's toggle did.
    view.ActionOf(Ctl("MnuWide"))->trigger();
    EXPECT_EQ(Joined(), "Title.Click MnuNew MnuHelp MnuWide");
    EXPECT_TRUE(view.ActionOf(Ctl("MnuWide"))->isChecked());
}

TEST_F(ViewTest, TabMovesInTheModelsTabOrderAndKeepsItsSelection)
{
    // The tab indexes put Calc first and Box second, so Tab from Calc must follow the model's
    // order to reach Box.
    Run([&] {
        Ctl("Calc").SetTabIndex(0);
        Ctl("Box").SetTabIndex(1);
        Ctl("Box").SetText("abcd");
        Ctl("Calc").SetFocus();
    });
    // The got-focus handler selects "bc" in "abcd" (start 1, length 2); the test checks that Qt
    // does not select all over it.
    Ctl("Box").on_got_focus = [](forms::Control& c) {
        c.SetSelStart(1);
        c.SetSelLength(2);
    };
    QTest::keyClick(Widget("Calc"), Qt::Key_Tab);
    EXPECT_EQ(runtime.ActiveControl(), &Ctl("Box"));
    auto* edit = Widget<QLineEdit>("Box");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "bc");  // not Qt's select-all on tabbing in
    // Shift+Tab walks the same order backwards, back to Calc.
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(runtime.ActiveControl(), &Ctl("Calc"));
}

TEST_F(ViewTest, FocusQtMovesByTabGoesToTheModelWithoutQtsSelectAll)
{
    Run([&] {
        Ctl("Box").SetText("abcd");
        Ctl("Calc").SetFocus();
    });
    Ctl("Box").on_got_focus = [](forms::Control& c) { c.SetSelStart(2); };
    auto* edit = Widget<QLineEdit>("Box");
    // A QLineEdit focused with the tab reason would usually select all; here the model's caret at
    // 2 with no selection must win.
    edit->setFocus(Qt::TabFocusReason);  // as Qt's own tab chain moves it
    EXPECT_EQ(runtime.ActiveControl(), &Ctl("Box"));
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), 2);
    EXPECT_EQ(Ctl("Box").SelLength(), 0);
}

TEST_F(ViewTest, ClickIntoABoxMovesTheModelsFocus)
{
    Ctl("Box").on_got_focus = [this](forms::Control&) { Record("Box.Got"); };
    // With the focus first on Calc, the click into Box is a real focus move and runs Box's
    // got-focus handler.
    Run([&] { Ctl("Calc").SetFocus(); });
    QTest::mouseClick(Widget("Box"), Qt::LeftButton);
    EXPECT_EQ(runtime.ActiveControl(), &Ctl("Box"));
    EXPECT_EQ(Joined(), "Box.Got");
}

TEST_F(ViewTest, CloseBoxAsksTheFormWithTheUserCloseReason)
{
    // Ticked Keep makes the query-unload handler cancel, so the window stays visible and the form
    // stays loaded; query0 is the mode a close box passes.
    Run([&] { Ctl("Keep").SetValue(std::int16_t{1}); });
    log.clear();
    Window()->close();
    EXPECT_EQ(Joined(), "query0");
    EXPECT_TRUE(form->Loaded());
    EXPECT_TRUE(Window()->isVisible());

    // Unticked, the same close goes through: the form unloads, its window is gone, and with no
    // other form shown the runtime ends.
    Run([&] { Ctl("Keep").SetValue(std::int16_t{0}); });
    log.clear();
    Window()->close();
    EXPECT_EQ(Joined(), "query0");
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(view.WindowOf(*form), nullptr);
    EXPECT_TRUE(runtime.Ended());  // it was the last form on screen
}

TEST_F(ViewTest, ActivatingAnotherWindowActivatesItsForm)
{
    // Showing a second form makes it the runtime's active form; activating the first window
    // through Qt must make the first form active again.
    auto& other = runtime.Register("Other", [](forms::Form& f) { f.SetCaption("Other"); });
    Run([&] { other.Show(); });
    ASSERT_EQ(runtime.ActiveForm(), &other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.WindowOf(other)));
    Window()->activateWindow();  // as the user's click on the window would
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    EXPECT_EQ(runtime.ActiveForm(), form);
}

}  // namespace
}  // namespace kelvorin::gui::testing
