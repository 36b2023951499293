#pragma once
// The windows the program asked the window system to activate, oldest
// first, until the window system reports them active. An activation the
// window system reports while a request of the program is on its way is the
// window system catching up (the window it falls back on when another
// hides or a message box closes), not the user's choice: answering it with
// a request of its own would answer the program's request in turn, and the
// two windows would take the focus from each other without end. A request
// the window system leaves unanswered for a moment no longer counts, so
// that the user's own choices are heard again.

#include <QPointer>
#include <chrono>
#include <deque>

class QWidget;

namespace kelvorin::gui {

class ActivationRequests {
public:
    using Clock = std::chrono::steady_clock;
    // How long the window system may take to carry out a request.
    static constexpr std::chrono::milliseconds kAnswerTime{1000};

    // The program asks for the window now.
    void Asked(QWidget& window, Clock::time_point now = Clock::now());
    // A request for the window is on its way; any request at all.
    bool Pending(const QWidget& window, Clock::time_point now = Clock::now());
    bool AnyPending(Clock::time_point now = Clock::now());
    // The window system reports the window active. True when that is the
    // user's choice: no request of the program is on its way. A report of
    // a requested window carries out that request and every older one.
    bool ReportedActive(const QWidget& window, Clock::time_point now = Clock::now());

private:
    struct Request {
        QPointer<QWidget> window;
        Clock::time_point asked;
    };
    void Forget(Clock::time_point now);

    std::deque<Request> requests_;
};

}  // namespace kelvorin::gui
