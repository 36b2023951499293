// Real key presses through the Qt view: Alt with a letter or digit never
// types, it carries out the form's access key (once: Qt's own mnemonics on
// buttons and the menu bar do not fire as well); menu shortcuts run their
// item once and show beside the caption; Enter presses the default button,
// which the view shows as the default.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

class ViewKeysTest : public ViewTest {
protected:
    QLineEdit* Box() { return Widget<QLineEdit>("Box"); }
    void Focus(const char* name)
    {
        Run([&] { Ctl(name).SetFocus(); });
        log.clear();
    }
    void CloseMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
};

// Typing "Job" then Alt+N, Alt+Q, Alt+Z, none of them an access key of the
// form, leaves "Job": the letters were typed before.
TEST_F(ViewKeysTest, AltWithALetterNeverTypes)
{
    Focus("Box");
    QTest::keyClicks(Box(), "Job");
    log.clear();
    for (Qt::Key key : {Qt::Key_N, Qt::Key_Q, Qt::Key_Z, Qt::Key_7}) QTest::keyClick(Box(), key, Qt::AltModifier);
    EXPECT_EQ(Ctl("Box").Text(), "Job");
    EXPECT_EQ(Box()->text(), "Job");
    EXPECT_EQ(Joined(), "");
    // Ctrl+Alt is AltGr on many keyboards: it types.
    QTest::keyClick(Box(), Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Ctl("Box").Text(), "Jobq");
}

TEST_F(ViewKeysTest, AltKeysTable)
{
    Run([&] { Ctl("Keep").SetCaption("Keep &2 open"); });
    struct Case {
        const char* from;
        Qt::Key key;
        const char* ran;
        const char* focused;
    };
    const Case cases[] = {
        {"Box", Qt::Key_C, "Calc.Click", "Calc"},  // a button, clicked once
        {"Calc", Qt::Key_C, "Calc.Click", "Calc"},
        {"Notes", Qt::Key_S, "", "Box"},          // the label hands the focus on
        {"Box", Qt::Key_2, "Keep1", "Keep"},      // a digit
        {"Box", Qt::Key_H, "MnuHelp", "Box"},     // a command on the menu bar
        {"Calc", Qt::Key_Z, "", "Calc"},          // none: nothing
    };
    for (const Case& c : cases) {
        Run([&] { Ctl("Keep").SetValue(static_cast<std::int16_t>(0)); });
        Focus(c.from);
        QTest::keyClick(view.WidgetOf(Ctl(c.from)), c.key, Qt::AltModifier);
        EXPECT_EQ(Joined(), c.ran) << c.from << " " << c.key;
        ASSERT_NE(form->ActiveControl(), nullptr);
        EXPECT_EQ(form->ActiveControl()->Name(), c.focused) << c.from << " " << c.key;
        EXPECT_TRUE(view.WidgetOf(Ctl(c.focused))->hasFocus()) << c.from << " " << c.key;
    }
}

TEST_F(ViewKeysTest, AltWithAMenusLetterDropsItDown)
{
    Focus("Box");
    QTest::keyClick(Box(), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, view.ActionOf(Ctl("MnuFile"))->menu());
    EXPECT_EQ(Ctl("Box").Text(), "");
    CloseMenus();
}

TEST_F(ViewKeysTest, AMenuShortcutShowsBesideTheCaptionAndRunsOnce)
{
    Run([&] {
        Ctl("MnuNew").SetShortcut(forms::Shortcut::Ctrl('N'));
        Ctl("MnuWide").SetShortcut(forms::Shortcut::F(4));
    });
    QAction* action = view.ActionOf(Ctl("MnuNew"));
    EXPECT_EQ(action->text(), QStringLiteral("&New\tCtrl+N"));
    EXPECT_TRUE(action->shortcut().isEmpty());  // no second, Qt-run copy
    Focus("Box");
    QTest::keyClick(Box(), Qt::Key_N, Qt::ControlModifier);
    Run([&] { Ctl("Calc").SetFocus(); });
    QTest::keyClick(Widget("Calc"), Qt::Key_F4);
    EXPECT_EQ(Joined(), "MnuNew MnuWide");
    EXPECT_EQ(Ctl("Box").Text(), "");

    Run([&] { Ctl("MnuFile").SetEnabled(false); });
    Focus("Box");
    QTest::keyClick(Box(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Joined(), "");
}

TEST_F(ViewKeysTest, EnterPressesTheDefaultButtonShownAsTheDefault)
{
    auto* calc = Widget<QPushButton>("Calc");
    EXPECT_FALSE(calc->isDefault());
    Run([&] { form->SetDefaultButton(&Ctl("Calc")); });
    EXPECT_TRUE(calc->isDefault());

    Focus("Box");
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(Joined(), "Calc.Click");

    Run([&] { Ctl("Notes").SetText(""); });
    Focus("Notes");  // a multi-line box takes its line break
    QTest::keyClick(Widget("Notes"), Qt::Key_Return);
    EXPECT_EQ(Joined(), "");
    EXPECT_EQ(Ctl("Notes").Text(), "\r\n");

    Focus("Calc");  // the focused button clicks itself, once
    QTest::keyClick(calc, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Joined(), "Calc.Click");

    Run([&] { Ctl("Calc").SetEnabled(false); });
    Focus("Box");
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(Joined(), "");

    Run([&] { form->SetDefaultButton(nullptr); });
    EXPECT_FALSE(calc->isDefault());
}

}  // namespace
}  // namespace kelvorin::gui::testing
