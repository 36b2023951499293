#include "gui/form_sync.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "gui/display_text.h"
#include "gui/qt_style.h"

namespace kelvorin::gui {
namespace {

QPoint ScreenOrigin()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().topLeft() : QPoint();
}

Qt::WindowStates StateFor(forms::WindowState state)
{
    switch (state) {
    case forms::WindowState::Minimized: return Qt::WindowMinimized;
    case forms::WindowState::Maximized: return Qt::WindowMaximized;
    default: return Qt::WindowNoState;
    }
}

}  // namespace

bool HasTitleBar(const forms::Form& form)
{
    return form.Border() != forms::FormBorder::None && (form.ControlBox() || !form.Caption().empty());
}

Qt::WindowFlags WindowFlagsFor(const forms::Form& form)
{
    if (!HasTitleBar(form)) return Qt::Window | Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const bool sizable = form.Border() == forms::FormBorder::Sizable;
    if (form.ControlBox()) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // A dialog border takes neither button; only a sizable window grows.
        if (form.MinButton() && form.Border() != forms::FormBorder::FixedDialog) flags |= Qt::WindowMinimizeButtonHint;
        if (form.MaxButton() && sizable) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!sizable) flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

void SyncWindowFlags(FormWindow& window, Qt::WindowFlags flags)
{
    const bool shown = window.isVisible();
    window.setWindowFlags(flags);
    if (shown) window.show();
}

void SyncFormGeometry(FormWindow& window, const forms::Form& form, const TwipsScale& scale)
{
    window.MenuBar().setVisible(form.HasMenu());
    // Without a title bar the window manager draws no frame either: a
    // bordered form draws its own edge.
    window.SetEdge(!HasTitleBar(form) && form.Border() != forms::FormBorder::None);
    const QSize client(std::max(0, scale.ToPixels(form.ScaleWidth())), std::max(0, scale.ToPixels(form.ScaleHeight())));
    window.SetClientSize(client, form.Border() != forms::FormBorder::Sizable);
    const QPoint place = ScreenOrigin() + QPoint(scale.ToPixels(form.Left()), scale.ToPixels(form.Top()));
    // Left and Top place the frame. A window shown a moment ago has no
    // frame the window manager has told Qt of yet, and a plain move would
    // put its client area there, a title bar too low (a form its
    // activation centres): place the frame itself then.
    QWindow* handle = window.windowHandle();
    if (handle != nullptr && window.isVisible() && handle->frameMargins().isNull() && HasTitleBar(form)) {
        handle->setFramePosition(place);
    } else {
        window.move(place);
    }
}

void SyncFormState(FormWindow& window, const forms::Form& form) { window.setWindowState(StateFor(form.State())); }

void SyncFormLook(FormWindow& window, const forms::Form& form)
{
    // Qt shows the program's name for an empty title; a blank shows none.
    window.setWindowTitle(form.Caption().empty() ? QStringLiteral(" ") : ToQString(form.Caption()));
    if (form.Pointer() == forms::MousePointer::Hourglass) {
        window.setCursor(Qt::WaitCursor);
    } else {
        window.unsetCursor();
    }
    QPalette palette = QApplication::palette(&window.Client());
    if (form.BackColor()) palette.setColor(QPalette::Window, ToQColor(*form.BackColor()));
    window.Client().setPalette(palette);
    window.Client().setAutoFillBackground(true);
}

}  // namespace kelvorin::gui
