// The criteria form through the Qt view: its window carries the activation's
// caption and the controls stand inside the window, and a picture of each of
// its states (wood, steel, overhanging, hips and valleys, multiple spans, the
// PSF panel open) goes to the folder named by KELVORIN_SHOT_DIR.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "forms/user_input.h"
#include "gui/qt_form_view.h"
#include "gui/screenshot.h"
#include "platform/scripted_platform.h"
#include "app_view_fixture.h"
#include "qt_app.h"
#include "state/app.h"

namespace kelvorin::gui::testing {
namespace {

class Form1ViewTest : public AppViewTest {
protected:
    forms::Form* form1 = nullptr;

    void SetUp() override
    {
        UseScreen(1280, 1024);
        app.forms().Run([&] { app.form("Form1").Show(); });
        form1 = &app.form("Form1");
        ASSERT_NE(view.WindowOf(*form1), nullptr);
    }

    void Shoot(const char* name) { AppViewTest::Shoot(*form1, name); }
    void Choose(const char* control) { forms::user::Click(form1->Ctl(control)); }
};

TEST_F(Form1ViewTest, ShowsTheCriteriaFormWithEveryVisibleControlInsideItsWindow)
{
    FormWindow* window = view.WindowOf(*form1);
    EXPECT_EQ(window->windowTitle().toStdString(), " Kelvorin Criteria Form 1  NDS 2018");
    const QRect client = window->Client().rect();
    for (forms::Control* control : form1->Controls()) {
        if (control->Kind() == forms::ControlKind::Menu || !control->EffectivelyVisible()) continue;
        QWidget* widget = view.WidgetOf(*control);
        ASSERT_NE(widget, nullptr) << control->Name();
        const QRect inClient(widget->mapTo(&window->Client(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(client.contains(inClient)) << control->Name() << " " << control->Index();
    }
    Shoot("Form1");
}

// Each state of the criteria form keeps the window's size, shows the
// controls that state offers and hides those it takes away, and paints.
TEST_F(Form1ViewTest, TheOtherStatesShowTheirControls)
{
    const QSize size = view.WindowOf(*form1)->size();
    const auto expectState = [&](const char* name) {
        EXPECT_EQ(view.WindowOf(*form1)->size(), size) << name;
        ExpectControlsInsideTheWindow(*form1);
        ExpectPainted(*form1);
        Shoot(name);
    };

    forms::user::ChooseItem(form1->Ctl("Combo1"), 9);
    ExpectOnScreen(*form1, {"StlTypes", "Label48", "DepCombo", "DepthDesHelp"});
    ExpectOnScreen(*form1, {"Dur", "Label6", "Wet", "Rep", "Incised", "Frame3D2"}, false);
    expectState("Form1_steel");

    forms::user::ChooseItem(form1->Ctl("Combo1"), 0);
    Choose("OHbutton");
    ExpectOnScreen(*form1, {"Dur", "Wet", "Rep", "Incised", "UBSpan", "UBOH", "CantUBLtext", "UBLtext"});
    ExpectOnScreen(*form1, {"StlTypes", "DepCombo", "IncFrame", "MultiFrame"}, false);
    expectState("Form1_overhanging");

    Choose("IncButton");
    ExpectOnScreen(*form1, {"IncFrame", "Trib1", "Trib2", "IncTL", "IncLL", "UBLtext"});
    ExpectOnScreen(*form1, {"Frame3D3", "Frame3D4", "CantUBLtext", "UBSpan", "UBOH", "MultiFrame"}, false);
    expectState("Form1_hips");

    Choose("Multibutton");
    ExpectOnScreen(*form1, {"MultiFrame", "TwoSpan", "ThreeSpan", "Frame3D3", "Frame3D4"});
    ExpectOnScreen(*form1, {"IncFrame", "CantUBLtext", "UBSpan", "UBOH"}, false);
    expectState("Form1_multiple_spans");

    Choose("SimpleSpanbutton");
    ExpectOnScreen(*form1, {"FramePSF"}, false);
    app.forms().Run([&] { form1->Ctl("FramePSF").SetVisible(true); });
    ExpectOnScreen(*form1, {"FramePSF"});
    expectState("Form1_psf_panel");
}

// Alt+F drops the File menu down: its items show their shortcut keys
// beside the captions; a picture of the window with the open menu.
TEST_F(Form1ViewTest, TheFileMenuShowsItsShortcutKeys)
{
    forms::Control& project = form1->Ctl("Proj");
    app.forms().Run([&] { project.SetFocus(); });
    QTest::keyClick(view.WidgetOf(project), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{"&New\tCtrl+N", "&Save Criteria...\tCtrl+S", "&Load Criteria...\tCtrl+L",
                                  "Load and Print...\tCtrl+P", "Load Data&Record...\tCtrl+R",
                                  "Open File &Manager...\tCtrl+M", "E&xit Kelvorin"}));
    EXPECT_EQ(project.Text(), "");

    const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
    if (!folder.isEmpty()) {
        // The menu is a window of its own: paint it over the form's picture.
        FormWindow* window = view.WindowOf(*form1);
        QPixmap picture = window->grab();
        QPainter painter(&picture);
        painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0)), menu->grab());
        painter.end();
        QDir().mkpath(folder);
        EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("Form1_file_menu.png")), "PNG"));
    }
    menu->close();
}

}  // namespace
}  // namespace kelvorin::gui::testing
