#include "gui/paint_now.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace kelvorin::gui {
namespace {

// Long enough for a window manager to frame and map a window, short enough
// not to be noticed where none answers.
constexpr int kExposeWaitMs = 500;

void LetWindowSystemEventsThrough() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

void PaintNow(QWidget& window)
{
    if (!window.isVisible()) return;
    const QWindow* handle = window.windowHandle();
    QElapsedTimer waited;
    waited.start();
    LetWindowSystemEventsThrough();
    while (handle != nullptr && !handle->isExposed() && waited.elapsed() < kExposeWaitMs) {
        QThread::msleep(5);
        LetWindowSystemEventsThrough();
    }
    window.repaint();
    LetWindowSystemEventsThrough();
}

}  // namespace kelvorin::gui
