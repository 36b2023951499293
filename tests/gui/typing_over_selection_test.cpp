// Real keys and the real clipboard on the number boxes of the beam and
// column criteria forms. A box selects its text when the focus comes in, so
// the first key typed replaces it: "24" typed over "2" is 24, not 4 (the
// "2" that replaced the selected "2" must leave the caret after it). And a
// number pasted with a thousands separator is kept out of the box with the
// comma message, the box keeping its text: it would read as the digits
// before the comma.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "app_view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

class TypingOverSelectionTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1280, 1024); }

    void Open(const char* form) { app.forms().Run([&] { app.form(form).Show(); }); }
    forms::Control& Ctl(const char* form, const char* box) { return app.form(form).Ctl(box); }
    QLineEdit* Edit(forms::Control& box) { return static_cast<QLineEdit*>(view.WidgetOf(box)); }

    // The user tabs into the box (it selects its text) and types the keys.
    void TypeInto(forms::Control& box, const char* keys)
    {
        QLineEdit* edit = Edit(box);
        ASSERT_NE(edit, nullptr) << box.Name();
        edit->setFocus();
        forms::user::Focus(box);
        ASSERT_EQ(box.SelLength(), static_cast<std::int32_t>(box.Text().size())) << box.Name();
        QTest::keyClicks(edit, QString::fromLatin1(keys));
    }
    // The user tabs into the box and presses Ctrl+V with the text on the
    // clipboard.
    void PasteInto(forms::Control& box, const char* text)
    {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        QLineEdit* edit = Edit(box);
        ASSERT_NE(edit, nullptr) << box.Name();
        edit->setFocus();
        forms::user::Focus(box);
        QTest::keySequence(edit, QKeySequence::Paste);
    }
    void ExpectCommaMessage()
    {
        platform.ExpectMessage({platform::MsgAnswer::Ok, "Please do not enter comma separators.", "Kelvorin",
                                platform::MsgIcon::Exclamation, platform::MsgButtons::Ok});
    }
};

TEST_F(TypingOverSelectionTest, KeysTypedOverASelectedNumberAllGoIn)
{
    struct Case {
        const char* form;
        const char* box;
        const char* held;
        const char* keys;
    } const cases[] = {
        {"Form18", "cReacText", "2", "24"},  {"Form18", "cHTtext", "1", "16"},
        {"Form18", "cModeText", "1", "1.2"}, {"Form18", "cHTtext", "12", "12"},
        {"Form1", "Span", "2", "24"},        {"Form1", "UNIF", "4", "40"},
        {"Form1", "Span", "1", "16"},
    };  // the focus comes into each box anew, as it selects its text then
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + ": \"" + c.keys + "\" over \"" + c.held + "\"");
        Open(c.form);
        forms::Control& box = Ctl(c.form, c.box);
        app.forms().Run([&] { box.SetText(c.held); });
        TypeInto(box, c.keys);
        EXPECT_EQ(box.Text(), c.keys);
        EXPECT_EQ(Edit(box)->text().toStdString(), c.keys);
        EXPECT_EQ(Edit(box)->cursorPosition(), static_cast<int>(std::string(c.keys).size()));
        EXPECT_FALSE(Edit(box)->hasSelectedText());
    }
    Shoot(app.form("Form18"), "Form18_typed_over_selection");
}

TEST_F(TypingOverSelectionTest, APastedThousandsSeparatorIsKeptOutOfTheBox)
{
    Open("Form18");
    forms::Control& reaction = Ctl("Form18", "cReacText");
    app.forms().Run([&] { reaction.SetText("1500"); });
    for (const char* pasted : {"2,500", "1,6", "36,", ",5"}) {
        SCOPED_TRACE(pasted);
        ExpectCommaMessage();
        PasteInto(reaction, pasted);
        EXPECT_EQ(reaction.Text(), "1500");
        EXPECT_EQ(Edit(reaction)->text(), QStringLiteral("1500"));
    }
    PasteInto(reaction, "2500");
    EXPECT_EQ(reaction.Text(), "2500");

    Open("Form1");
    forms::Control& uniform = Ctl("Form1", "UNIF");
    app.forms().Run([&] { uniform.SetText("40"); });
    ExpectCommaMessage();
    PasteInto(uniform, "1,200");
    EXPECT_EQ(uniform.Text(), "40");
    EXPECT_EQ(Edit(uniform)->text(), QStringLiteral("40"));
    EXPECT_EQ(platform.beeps(), 0);
    Shoot(app.form("Form18"), "Form18_pasted_comma_refused");
}

}  // namespace
}  // namespace kelvorin::gui::testing
