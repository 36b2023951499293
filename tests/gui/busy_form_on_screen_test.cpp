// The busy form on a real X display, where a window manager maps a window
// a moment after it shows: "Kelvorin Calculating..." is on the screen as
// the form shows, before the calculation goes on without giving Qt its
// events. The label is read back from the screen itself, not drawn again
// for the test. CMake runs these tests under
// Xvfb and Openbox where both are installed; on the off-screen platform of
// the other runs they are skipped.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "statics/ok_calculate_busy.h"

namespace kelvorin::gui::testing {
namespace {

class BusyFormOnScreenTest : public AppViewTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X display";
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        UseScreen(screen.width(), screen.height());
    }

    QWidget& Label() { return *view.WidgetOf(app.form("Form4").Ctl("Label1")); }

    // What the screen shows where the widget stands.
    static QImage OnScreen(const QWidget& widget)
    {
        const QPoint at = widget.mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), widget.width(), widget.height()).toImage();
    }
    // Text on a plain ground: its letters' edges bring several shades.
    void ExpectLabelOnScreen()
    {
        EXPECT_GE(Colours(OnScreen(Label())), 3) << "\"Kelvorin Calculating...\" is not on the screen";
    }
};

TEST_F(BusyFormOnScreenTest, ShowsItsLabelBeforeTheCalculationGoesOn)
{
    app.forms().Run([this] {
        statics::ShowBusyForm(app);
        // The calculation would go on here, Qt getting no events.
        ExpectLabelOnScreen();
    });
}

}  // namespace
}  // namespace kelvorin::gui::testing
