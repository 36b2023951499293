#pragma once
// How one run of the stud check ended: completed (every step ran and the
// status was written), refused (an input test stopped it: its message and
// the box it put the focus in, if any) or failed (an error was trapped).

#include <string>

namespace kelvorin::studs {

enum class StudCheckEnd { Completed, Refused, Failed };

struct StudCheckOutcome {
    StudCheckEnd end = StudCheckEnd::Completed;
    std::string message;    // the refusal's or the trapped error's message
    std::string focus_box;  // the control a refusal focused; empty when focus stays

    bool Completed() const { return end == StudCheckEnd::Completed; }
};

}  // namespace kelvorin::studs
