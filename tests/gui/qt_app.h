#pragma once
// The one QApplication of the GUI tests, made on first use (gtest_main owns
// main). It lives until the process ends: a QApplication must not be torn
// down after main has returned. It renders offscreen unless the caller
// chose a platform.

#include <QApplication>

namespace kelvorin::gui::testing {

inline QApplication& QtApp()
{
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // reachable through instance()
    return *app;
}

}  // namespace kelvorin::gui::testing
