#pragma once
// The whole program over a scripted platform, rendered by the Qt view
// offscreen: for tests that look at real windows and save screenshots to the
// folder named by KELVORIN_SHOT_DIR.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>

#include <initializer_list>
#include <set>

#include <gtest/gtest.h>

#include "forms/user_input.h"
#include "gui/qt_form_view.h"
#include "gui/screenshot.h"
#include "platform/scripted_platform.h"
#include "qt_app.h"
#include "state/app.h"

namespace kelvorin::gui::testing {

class AppViewTest : public ::testing::Test {
protected:
    QApplication& qt = QtApp();
    platform::ScriptedPlatform platform;
    state::App app{platform};
    QtFormView view{app.forms(), TwipsScale(1.0 / 15.0)};

    // A message the test did not expect fails the test, not the event.
    void UseScreen(double widthPixels, double heightPixels)
    {
        platform.SetFailureHandler([](const std::string& problem) { ADD_FAILURE() << problem; });
        platform.SetScreenSize({widthPixels * 15.0, heightPixels * 15.0});
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Saves the form's window as <name>.png in the screenshot folder.
    void Shoot(const forms::Form& form, const std::string& name)
    {
        const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(QString::fromStdString(name) + QStringLiteral(".png"));
        EXPECT_TRUE(SaveFormScreenshot(view, form, file)) << name;
    }
    void Shoot(const forms::Form& form) { Shoot(form, form.Name()); }

    // The form's window as the user sees it, menu bar included.
    QImage Picture(const forms::Form& form)
    {
        FormWindow* window = view.WindowOf(form);
        return window == nullptr ? QImage() : window->grab().toImage();
    }
    // How many colours a picture holds, counted up to a few: a window that
    // painted nothing, or only its background, holds one.
    static int Colours(const QImage& image, int enough = 8)
    {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                seen.insert(image.pixel(x, y));
                if (static_cast<int>(seen.size()) >= enough) return enough;
            }
        }
        return static_cast<int>(seen.size());
    }
    // The window shows more than a plain surface.
    void ExpectPainted(const forms::Form& form)
    {
        const QImage picture = Picture(form);
        ASSERT_FALSE(picture.isNull()) << form.Name();
        EXPECT_GE(Colours(picture), 4) << form.Name() << " looks blank";
    }
    // The window's client area, in twips at 15 twips a pixel.
    void ExpectClientSize(const forms::Form& form, int widthTwips, int heightTwips)
    {
        FormWindow* window = view.WindowOf(form);
        ASSERT_NE(window, nullptr) << form.Name();
        EXPECT_EQ(window->Client().size(), QSize(widthTwips / 15, heightTwips / 15)) << form.Name();
    }
    // The controls' widgets are on screen (or not), their containers with them.
    void ExpectOnScreen(forms::Form& form, std::initializer_list<const char*> names, bool shown = true)
    {
        for (const char* name : names) {
            QWidget* widget = view.WidgetOf(form.Ctl(name));
            ASSERT_NE(widget, nullptr) << name;
            EXPECT_EQ(widget->isVisible(), shown) << form.Name() << "." << name;
        }
    }

    // A beam typed into the criteria form, then "OK Calculate" as the user
    // presses it: the beam goes on to the form of its material group.
    void CalculateBeam(std::int16_t group, const char* span, const char* uniform, const char* live)
    {
        app.forms().Run([&] { app.form("Form1").Show(); });
        forms::Form& form1 = app.form("Form1");
        forms::user::ChooseItem(form1.Ctl("Combo1"), group);
        app.forms().Run([&] {
            form1.Ctl("Span").SetText(span);
            form1.Ctl("UNIF").SetText(uniform);
            form1.Ctl("LUNIF").SetText(live);
        });
        forms::user::Click(form1.Ctl("CmdOK"));
    }

    // The window carries the caption and every visible control of the form
    // stands inside its client area.
    void ExpectControlsInsideTheWindow(forms::Form& form, const std::string& caption)
    {
        FormWindow* window = view.WindowOf(form);
        ASSERT_NE(window, nullptr) << form.Name();
        EXPECT_EQ(window->windowTitle().toStdString(), caption);
        ExpectControlsInsideTheWindow(form);
    }
    // Every visible control of the form stands inside its window's client area.
    void ExpectControlsInsideTheWindow(forms::Form& form)
    {
        FormWindow* window = view.WindowOf(form);
        ASSERT_NE(window, nullptr) << form.Name();
        const QRect client = window->Client().rect();
        for (forms::Control* control : form.Controls()) {
            if (control->Kind() == forms::ControlKind::Menu || !control->EffectivelyVisible()) continue;
            QWidget* widget = view.WidgetOf(*control);
            ASSERT_NE(widget, nullptr) << control->Name();
            const QRect inClient(widget->mapTo(&window->Client(), QPoint(0, 0)), widget->size());
            EXPECT_TRUE(client.contains(inClient)) << control->Name() << " " << control->Index();
        }
    }
};

}  // namespace kelvorin::gui::testing
