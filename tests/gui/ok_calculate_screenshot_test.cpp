// "OK Calculate" through the Qt view: the busy form is painted as soon as it
// is shown and again at every progress value, though nothing yields to the
// event loop during the calculation, and it is gone afterwards.

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QTest>
#include <vector>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "gui/painted_widgets.h"
#include "statics/ok_calculate_busy.h"

namespace kelvorin::gui::testing {
namespace {

// The percentages the panel held each time it was painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(PanelWidget& panel) : panel_(panel) { panel.installEventFilter(this); }
    std::vector<int> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &panel_ && event->type() == QEvent::Paint) {
            if (painted.empty() || painted.back() != panel_.FloodPercent()) painted.push_back(panel_.FloodPercent());
        }
        return false;
    }

private:
    PanelWidget& panel_;
};

class BusyViewTest : public AppViewTest {
protected:
    forms::Form* form1 = nullptr;

    void SetUp() override
    {
        UseScreen(1280, 1024);
        app.forms().Run([&] {
            form1 = &app.form("Form1");
            form1->Show();
            form1->Ctl("Span").SetText("10");
            form1->Ctl("PT", 0).SetText("1000");
            form1->Ctl("LPT", 0).SetText("400");
            form1->Ctl("DIS", 0).SetText("5");
        });
    }

    PanelWidget* Panel() { return dynamic_cast<PanelWidget*>(view.WidgetOf(app.form("Form4").Ctl("Pan"))); }
};

TEST_F(BusyViewTest, PaintsEveryProgressValueWhileTheCalculationHoldsTheThread)
{
    app.forms().Run([&] { app.form("Form4"); });  // its window exists from here on
    ASSERT_NE(Panel(), nullptr);
    PaintLog log(*Panel());
    forms::user::Click(form1->Ctl("CmdOK"));

    EXPECT_EQ(log.painted, (std::vector<int>{0, 10, 20, 25, 30, 35, 40, 45, 55, 95, 98, 100}));
    EXPECT_FALSE(view.WindowOf(app.form("Form4"))->isVisible());
    EXPECT_FALSE(view.WindowOf(*form1)->isVisible());
    EXPECT_TRUE(view.WindowOf(app.form("Form3"))->isVisible());
}

TEST_F(BusyViewTest, AWindowActivatedWhileAHandlerRunsLeavesTheFormsAlone)
{
    app.forms().Run([&] { statics::ShowBusyForm(app); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.WindowOf(app.form("Form4"))));
    int activations = 0;
    const forms::FormHandler activate = form1->on_activate;
    form1->on_activate = [&](forms::Form& form) {
        ++activations;
        activate(form);
    };
    // The window system activates the criteria window while the busy form's
    // refresh lets its events through: the calculation goes on undisturbed.
    app.forms().Run([&] {
        view.WindowOf(*form1)->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.WindowOf(*form1)));
        statics::SetBusyProgress(app, 10);
        EXPECT_EQ(activations, 0);
        EXPECT_EQ(app.forms().ActiveForm(), &app.form("Form4"));
    });
    app.forms().Run([&] { statics::HideBusyForm(app); });
    EXPECT_EQ(activations, 1);  // the busy form gone, the criteria form is in front again
}

// The busy form at 55 %: no title, its label and bar on screen inside the
// window, and the bar filled dark blue over 55 % of its width.
TEST_F(BusyViewTest, TheBusyFormShowsItsProgress)
{
    app.forms().Run([&] {
        statics::ShowBusyForm(app);
        statics::SetBusyProgress(app, 55);
    });
    forms::Form& form4 = app.form("Form4");
    ExpectControlsInsideTheWindow(form4, " ");  // a blank: no title, not the program's name
    ExpectOnScreen(form4, {"Label1", "Panel3D1", "Pan"});
    EXPECT_EQ(dynamic_cast<QLabel*>(view.WidgetOf(form4.Ctl("Label1")))->text().toStdString(),
              "Kelvorin Calculating...");
    ExpectPainted(form4);

    // A row above the bar's percentage text: dark blue from the left edge
    // for 55 % of the bar, then the white ground.
    const QImage bar = view.WidgetOf(form4.Ctl("Pan"))->grab().toImage();
    ASSERT_GT(bar.width(), 100);
    int blue = 0;
    for (int x = 0; x < bar.width(); ++x) blue += bar.pixelColor(x, 2) == QColor(0, 0, 128) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(blue) / bar.width(), 0.55, 0.03);
    EXPECT_EQ(bar.pixelColor(3, 2), QColor(0, 0, 128));
    EXPECT_EQ(bar.pixelColor(bar.width() - 4, 2), QColor(Qt::white));

    Shoot(form4, "Form4_calculating");
    app.forms().Run([&] { statics::HideBusyForm(app); });
}

}  // namespace
}  // namespace kelvorin::gui::testing
