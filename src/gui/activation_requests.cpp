/*
 * Keeps the program's activation requests in a deque, oldest first. Every query first drops
 * requests that are older than kAnswerTime or whose window has been destroyed (its QPointer is
 * null), then answers from the requests that remain.
 */
#include "gui/activation_requests.h"

#include <QWidget>
#include <algorithm>

namespace kelvorin::gui {

void ActivationRequests::Forget(Clock::time_point now)
{
    std::erase_if(requests_, [now](const Request& request) {
        return request.window.isNull() || now - request.asked > kAnswerTime;
    });
}

void ActivationRequests::Asked(QWidget& window, Clock::time_point now)
{
    Forget(now);
    requests_.push_back({&window, now});
}

bool ActivationRequests::Pending(const QWidget& window, Clock::time_point now)
{
    Forget(now);
    return std::any_of(requests_.begin(), requests_.end(),
                       [&window](const Request& request) { return request.window == &window; });
}

bool ActivationRequests::AnyPending(Clock::time_point now)
{
    Forget(now);
    return !requests_.empty();
}

bool ActivationRequests::ReportedActive(const QWidget& window, Clock::time_point now)
{
    Forget(now);
    // With no request on its way, the activation is the user's own choice.
    if (requests_.empty()) return true;
    // The window system carries out the requests in the order they came.
    const auto carried = std::find_if(requests_.begin(), requests_.end(),
                                      [&window](const Request& request) { return request.window == &window; });
    // A report for a requested window settles that request and every older one. A report for any
    // other window is the window system catching up and settles nothing.
    if (carried != requests_.end()) requests_.erase(requests_.begin(), carried + 1);
    return false;
}

}  // namespace kelvorin::gui
