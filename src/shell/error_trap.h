#pragma once
// The error trap of a procedure: a run-time fault shows the procedure's
// message (no icon, the program's title) and ends the step; the caller
// decides whether its procedure ends or goes on. The program's own end
// passes through.

#include <exception>

#include "forms/runtime.h"
#include "state/app.h"

namespace kelvorin::shell {

// True when the step completed. A null message traps without a message.
template <typename Step>
bool RunTrappedStep(state::App& app, const char* message, Step&& step)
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

}  // namespace kelvorin::shell
