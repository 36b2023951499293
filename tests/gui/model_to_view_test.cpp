// What the program sets shows at once, and the widgets' own change signals
// do not come back to the model as the user's changes.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "gui/painted_widgets.h"
#include "view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

TEST_F(ViewTest, TextSetByCodeShowsWithoutASecondChange)
{
    Run([&] { Ctl("Box").SetText("124.852812"); });  // code may pass MaxLength
    EXPECT_EQ(Widget<QLineEdit>("Box")->text(), "124.852812");
    // Exactly one entry is expected: setText on the QLineEdit emits the widget's own change, and
    // that must not be logged as a second change.
    EXPECT_EQ(Joined(), "change[124.852812]");
    // A rule that empties its own box shows the final text.
    Ctl("Box").on_change = [this](forms::Control& c) {
        // This handler logs every change it sees, including the one it causes itself.
        Record("change[" + c.Text() + "]");
        if (c.Text() == "x") c.SetText("");
    };
    // The log is cleared so the check below sees only the events from the next Run.
    log.clear();
    Run([&] { Ctl("Box").SetText("x"); });
    // The handler runs twice, first for "x" and then for the empty text it set, and the widget
    // must end on the last text, not on "x".
    EXPECT_EQ(Joined(), "change[x] change[]");
    EXPECT_EQ(Widget<QLineEdit>("Box")->text(), "");
}

TEST_F(ViewTest, ValuesAndListsShowWithoutClickingAgain)
{
    Run([&] {
        Ctl("Opt", 1).SetValue(true);
        Ctl("Keep").SetValue(std::int16_t{2});
        Ctl("Combo").SetListIndex(2);
        Ctl("List").SetListIndex(1);
    });
    // The log follows the order of the calls: option index 1, checkbox value 2, combo item 2
    // ("Steel Beams") and list row 1 ("3x").
    EXPECT_EQ(Joined(), "Opt1 Keep2 Combo[Steel Beams] List[3x]");
    EXPECT_FALSE(Widget<QRadioButton>("Opt", 0)->isChecked());
    EXPECT_TRUE(Widget<QRadioButton>("Opt", 1)->isChecked());
    // A checkbox value of 2 shows as the tri-state middle, Qt::PartiallyChecked.
    EXPECT_EQ(Widget<QCheckBox>("Keep")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Widget<QComboBox>("Combo")->currentIndex(), 2);
    EXPECT_EQ(Widget<QListWidget>("List")->currentRow(), 1);

    Run([&] {
        Ctl("Combo").RemoveItem(2);
        Ctl("Combo").AddItem("Custom Wood Values", 0);
    });
    EXPECT_EQ(Widget<QComboBox>("Combo")->itemText(0), "Custom Wood Values");
    // Removing the selected item and inserting one at the top leaves the combo with no current
    // item.
    EXPECT_EQ(Widget<QComboBox>("Combo")->currentIndex(), -1);
    // The log is unchanged, so neither the removal nor the insertion reached the model as a
    // change.
    EXPECT_EQ(Joined(), "Opt1 Keep2 Combo[Steel Beams] List[3x]");
}

TEST_F(ViewTest, SelectionAndCaretFollowTheModel)
{
    Run([&] {
        Ctl("Box").SetText("12345");
        Ctl("Box").SetFocus();
        Ctl("Box").SetSelStart(1);
        Ctl("Box").SetSelLength(3);
    });
    auto* edit = Widget<QLineEdit>("Box");
    // SetFocus must move Qt's focus as well, not only the model's.
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectionStart(), 1);
    EXPECT_EQ(edit->selectedText(), "234");
    // In a multi-line box a CR LF is one position on the screen.
    Run([&] {
        Ctl("Notes").SetSelStart(5);
        Ctl("Notes").SetSelLength(3);
    });
    const QTextCursor cursor = Widget<QPlainTextEdit>("Notes")->textCursor();
    // The model's start of 5 counts the CR LF before it as two positions, while the widget counts
    // one, so the selection starts at 4 on screen.
    EXPECT_EQ(cursor.selectionStart(), 4);
    EXPECT_EQ(cursor.selectedText(), "two");
    EXPECT_EQ(Ctl("Notes").SelStart(), 5);  // the view reported nothing back
}

TEST_F(ViewTest, FloodAndCaptionOfAPanelRepaintAtOnce)
{
    Run([&] {
        Ctl("Bar").SetFloodPercent(75);
        Ctl("Status").SetCaption(" Selection:   2x10   -  Status: OK");
        // Refresh comes after both setters, and the panel must already hold the new flood and
        // caption without any further event.
        form->Refresh();
    });
    EXPECT_EQ(Widget<PanelWidget>("Bar")->FloodPercent(), 75);
    EXPECT_EQ(Widget<PanelWidget>("Status")->Caption(), " Selection:   2x10   -  Status: OK");
}

TEST_F(ViewTest, TextBoxBecomingMultiLineGetsANewWidget)
{
    Run([&] {
        Ctl("Box").SetText("a");
        Ctl("Box").SetMultiLine(true);
    });
    auto* plain = Widget<QPlainTextEdit>("Box");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->toPlainText(), "a");
    // The plain text edit takes over the old widget's place rather than starting at a default
    // position.
    EXPECT_EQ(plain->geometry(), QRect(8, 32, 80, 21));
}

TEST_F(ViewTest, ControlsAddedAfterLoadAndMovedToAnotherContainerShow)
{
    Run([&] {
        forms::Control& extra = form->Add(forms::ControlKind::Label, "Extra");
        extra.SetCaption("Added");
        extra.Move(120, 120, 600, 255);
        extra.SetContainer(&Ctl("Group"));
        forms::Control& item = form->Add(forms::ControlKind::Menu, "MnuLate");
        item.SetCaption("&Late");
        item.SetContainer(&Ctl("MnuFile"));
    });
    QWidget* extra = Widget("Extra");
    ASSERT_NE(extra, nullptr);
    // SetContainer re-parents the widget under Group's widget, even though the control was added
    // after the form loaded.
    EXPECT_EQ(extra->parentWidget(), Widget("Group"));
    EXPECT_TRUE(extra->isVisible());
    // The late menu item becomes one more action in MnuFile's menu.
    EXPECT_EQ(view.ActionOf(Ctl("MnuFile"))->menu()->actions().size(), 4);
}

TEST_F(ViewTest, HiddenFormHidesItsWindowAndUnloadedFormLosesIt)
{
    auto& other = runtime.Register("Other", [](forms::Form& f) { f.SetCaption("Other"); });
    Run([&] {
        other.Show();
        form->Hide();
    });
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(view.WindowOf(other)->isVisible());
    // The old widget's address is kept to prove after the reload that the widgets were rebuilt.
    QWidget* oldBox = Widget("Box");
    Run([&] { form->Unload(); });
    // Unloading drops the form's window from the view.
    EXPECT_EQ(view.WindowOf(*form), nullptr);
    Run([&] { form->Show(); });
    ASSERT_NE(Window(), nullptr);
    EXPECT_NE(Widget("Box"), oldBox);  // a reloaded form starts from new widgets
    EXPECT_TRUE(Widget("Box")->isVisible());
}

}  // namespace
}  // namespace kelvorin::gui::testing
