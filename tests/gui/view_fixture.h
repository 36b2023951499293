#pragma once
// A runtime with one sample form holding a control of every kind, shown
// through the Qt view at 96 dots per inch (15 twips to a pixel), and a log
// of what the form's handlers saw.

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/runtime.h"
#include "gui/qt_form_view.h"
#include "gui/screenshot.h"
#include "qt_app.h"

namespace kelvorin::gui::testing {

class ViewTest : public ::testing::Test {
protected:
    QApplication& qt = QtApp();
    forms::FormRuntime runtime;
    QtFormView view{runtime, TwipsScale(1.0 / 15.0)};
    forms::Form* form = nullptr;
    std::vector<std::string> log;

    void SetUp() override
    {
        form = &runtime.Register("Sample", [this](forms::Form& f) { Design(f); });
        runtime.Run([this] { form->Show(); });
        ASSERT_NE(Window(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        log.clear();
    }

    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void Record(std::string what) { log.push_back(std::move(what)); }
    std::string Joined() const
    {
        std::string all;
        for (const auto& entry : log) all += (all.empty() ? "" : " ") + entry;
        return all;
    }

    forms::Control& Ctl(const char* name, std::int16_t index = -1) { return form->Ctl(name, index); }
    FormWindow* Window() { return view.WindowOf(*form); }
    template <typename W = QWidget>
    W* Widget(const char* name, std::int16_t index = -1)
    {
        return dynamic_cast<W*>(view.WidgetOf(Ctl(name, index)));
    }
    // Program code, run as one event as the program's own handlers run.
    template <typename Fn>
    void Run(Fn&& fn)
    {
        runtime.Run(std::forward<Fn>(fn));
    }

    // A picture of the form for looking at, when the run asks for them.
    void Shoot(const forms::Form& shown, const QString& name)
    {
        const QString folder = qEnvironmentVariable("KELVORIN_SHOT_DIR");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        EXPECT_TRUE(SaveFormScreenshot(view, shown, QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

private:
    void Design(forms::Form& f);
    void DesignMenus(forms::Form& f);
    void DesignEntry(forms::Form& f);
    void DesignGroup(forms::Form& f);
    void DesignLists(forms::Form& f);
    void DesignDrawn(forms::Form& f);
};

}  // namespace kelvorin::gui::testing
