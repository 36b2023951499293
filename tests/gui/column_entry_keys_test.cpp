// The column criteria form's entry rules through the Qt view: keys typed
// into the real widgets reach the boxes' rules (a comma in the reaction box
// is discarded, a refused text empties its box), and a built-up column's
// picture with its bracing controls, saved as a screenshot.

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "app_view_fixture.h"

namespace kelvorin::gui::testing {
namespace {

class ColumnEntryKeysTest : public AppViewTest {
protected:
    void SetUp() override
    {
        UseScreen(1280, 1024);
        app.forms().Run([&] { app.form("Form18").Show(); });
    }
    forms::Control& Ctl(const char* name) { return app.form("Form18").Ctl(name); }
    void TypeKeys(const char* box, const char* keys)
    {
        QWidget* widget = view.WidgetOf(Ctl(box));
        ASSERT_NE(widget, nullptr) << box;
        widget->setFocus();
        forms::user::Focus(Ctl(box));
        QTest::keyClicks(widget, QString::fromLatin1(keys));
    }
    QString Shown(const char* box) { return static_cast<QLineEdit*>(view.WidgetOf(Ctl(box)))->text(); }
};

TEST_F(ColumnEntryKeysTest, TypedKeysMeetTheBoxRules)
{
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Please do not enter comma separators.", "Kelvorin",
                            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok});
    TypeKeys("cReacText", "12,000");
    EXPECT_EQ(Ctl("cReacText").Text(), "12000");
    EXPECT_EQ(Shown("cReacText"), QStringLiteral("12000"));

    platform.ExpectMessage({platform::MsgAnswer::Ok,
                            "Please enter a valid numeric Base Value for the E (modulus of elasticity).", "Kelvorin",
                            platform::MsgIcon::None, platform::MsgButtons::Ok});
    TypeKeys("cEtext", "0.0");
    EXPECT_EQ(Ctl("cEtext").Text(), "");
    EXPECT_EQ(Shown("cEtext"), QString());
    EXPECT_EQ(platform.beeps(), 1);
}

TEST_F(ColumnEntryKeysTest, ABuiltUpColumnShowsItsPliesFastenersAndBracing)
{
    forms::user::Click(Ctl("FramingButton"));
    forms::user::Click(Ctl("CNailedButton"));
    app.forms().Run([&] {
        Ctl("cReacText").SetText("8400");
        Ctl("cHTtext").SetText("9");
        Ctl("cD1text").SetText("9");
        Ctl("cD2text").SetText("9");
    });
    forms::Form& form18 = app.form("Form18");
    ExpectOnScreen(form18, {"ResetKf", "SheathHelpNote", "ResetLabel"});
    for (std::int16_t i = 0; i < 8; ++i) {
        QWidget* mark = view.WidgetOf(form18.Ctl("bolt", i));
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->isVisible()) << "bolt(" << i << ")";
    }
    Shoot(form18, "Form18_nailed_built_up");
}

}  // namespace
}  // namespace kelvorin::gui::testing
