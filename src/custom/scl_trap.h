#pragma once
// The error trap of the SCL handlers of the custom values form: a fault
// shows the handler's message (no icon, title "Kelvorin") and ends the
// handler; what it had set before stays.

#include <exception>

#include "forms/runtime.h"
#include "state/app.h"

namespace kelvorin::custom {

template <typename Handler>
void RunSclTrapped(state::App& app, const char* message, Handler&& handler)
{
    try {
        handler();
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(message);
    }
}

}  // namespace kelvorin::custom
