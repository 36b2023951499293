// The default settings form through the Qt view: its window carries its
// title, every visible control stands inside the window, and a picture of
// it on a first start and after a valid defaults file goes to the folder
// named by KELVORIN_SHOT_DIR.

#include <QDir>

#include <gtest/gtest.h>

#include "gui/qt_form_view.h"
#include "gui/screenshot.h"
#include "platform/scripted_platform.h"
#include "app_view_fixture.h"
#include "qt_app.h"
#include "shell/default_settings_form.h"
#include "state/app.h"

namespace kelvorin::gui::testing {
namespace {

class DefaultSettingsViewTest : public AppViewTest {
protected:

    void SetUp() override
    {
        UseScreen(1280, 1024);
        platform.scriptedPrinter().SetFonts({"Arial", "Courier New", "Times New Roman"});
        app.forms().Run([&] {
            app.form("Form1").Show();
            shell::ShowDefaultSettings(app);
        });
    }

    void Shoot(const char* name) { AppViewTest::Shoot(app.form("Form13"), name); }
};

TEST_F(DefaultSettingsViewTest, ShowsEveryVisibleControlInsideItsWindow)
{
    forms::Form& form = app.form("Form13");
    FormWindow* window = view.WindowOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), " Kelvorin Default Settings");
    const QRect client = window->Client().rect();
    for (forms::Control* control : form.Controls()) {
        if (!control->EffectivelyVisible()) continue;
        QWidget* widget = view.WidgetOf(*control);
        ASSERT_NE(widget, nullptr) << control->Name();
        const QRect inClient(widget->mapTo(&window->Client(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(client.contains(inClient)) << control->Name() << " " << control->Index();
    }
    app.forms().Run([&] {
        form.Ctl("DefHead1").SetText("Dunmere Framing Co.  12 Mill Road  Springfield");
        form.Ctl("DefHead2").SetText("Phone 555-0100");
        form.Ctl("DefInitials").SetText("JQP");
        form.Ctl("Livedefault", 0).SetText("40");
        form.Ctl("TotalLoadDefault", 0).SetText("55");
        form.Ctl("FontCombo").SetListIndex(0);
    });
    Shoot("Form13");
}

}  // namespace
}  // namespace kelvorin::gui::testing
