#pragma once
// How a member check ended, for the caller that runs it: completed,
// refused (the member cannot be checked; the message says why) or failed
// (an error was trapped; the size must not count as passing).

#include <string>
#include <vector>

namespace kelvorin::wood {

enum class CheckEnd { Completed, Refused, Failed };

struct CheckOutcome {
    CheckEnd end = CheckEnd::Completed;
    // The message of the refusal or of the first trapped error, as its
    // message box says it (or would, in pretest mode).
    std::string message;
    // Warnings that did not stop the check, such as the stability
    // calculation's missing edition.
    std::vector<std::string> notices;

    bool Completed() const { return end == CheckEnd::Completed; }
    // Keeps the first failure; a refusal or failure is never undone.
    void Fail(std::string text)
    {
        if (end != CheckEnd::Completed) return;
        end = CheckEnd::Failed;
        message = std::move(text);
    }
    void Refuse(std::string text)
    {
        end = CheckEnd::Refused;
        message = std::move(text);
    }
};

}  // namespace kelvorin::wood
