#pragma once
// One step of a walk as a line a developer can read and replay:
//
//   Form1 Span -1 paste "14"
//   Form3 ht 0 click ""
//   Form6 MnuPrint -1 menu ""
//   box - -1 answer "Yes"    # Would you like to now go to Form 1 ...
//   file - -1 open "walk1.Dat"
//
// form, control ("-" for the form itself), index in its control array
// (-1 outside one), action and text. A user's action names a form of the
// program; an answer to a message box, file dialog or printer dialog names
// "box", "file" or "print" and answers the nearest box of that kind that
// the action before it raised. Text after "#" is a note (the box's prompt).
// An action ending in "?" ("menu?") is taken only where the screen offers
// it: a row that acts on a window a mend may have closed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvorin::testing {

struct Step {
    std::string form;
    std::string control = "-";
    std::int16_t index = -1;
    std::string action;
    std::string text;
    std::string note;

    bool IsAnswer() const { return form == "box" || form == "file" || form == "print"; }
};

std::string ToLine(const Step& step);
// The steps of a script; blank lines and lines of notes only are skipped.
// Throws std::invalid_argument naming the line that is not a step.
std::vector<Step> ParseScript(std::string_view script);

}  // namespace kelvorin::testing
