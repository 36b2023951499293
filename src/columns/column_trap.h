#pragma once
// The error trap of the column procedures: a run-time fault shows the
// procedure's message (no icon, title "Kelvorin") and ends the step; the
// caller decides whether its procedure ends or goes on.

#include <exception>

#include "forms/runtime.h"
#include "state/app.h"

namespace kelvorin::columns {

// True when the step completed. A null message traps without a message.
template <typename Step>
bool RunColumnStep(state::App& app, const char* message, Step&& step)
{
    try {
        step();
        return true;
    } catch (const forms::ProgramEnd&) {
        throw;
    } catch (const std::exception&) {
        if (message != nullptr) app.platform().ShowMessage(message);
        return false;
    }
}

}  // namespace kelvorin::columns
