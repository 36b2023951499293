#pragma once
// Painting a window at once, from inside a calculation, where Qt gets no
// events of its own until the work or the next message box lets it.

class QWidget;

namespace kelvorin::gui {

// A window shown a moment ago is not exposed until the window manager has
// mapped it (X11), and paints nothing before. Lets the window system's
// events through, user input excluded, until it is exposed (a moment at
// most), then paints what is pending. The program has no timers, so none of
// its own handlers run meanwhile.
void PaintNow(QWidget& window);

}  // namespace kelvorin::gui
