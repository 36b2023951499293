#pragma once
// The stud check without a form: the panel's inputs in; the results and
// the station table written into the stud state, the outcome and what the
// panel is to show or change, in order, out.
//
// The inputs are tested in a fixed order, each refusal naming its message
// and the box it puts the focus in. Then the loads on one stud, the
// position tests of wind loads A, B and C, the moment diagram and its
// largest moment, the section, the factors, the allowable values and the
// interaction. A fault (an overflow, a division by zero, a root of a
// negative) ends the run as failed with "Error at Wind/Stud Ok Calc"; the
// results stored before it stay. The stud verdict judges what a completed
// run stored.

#include <string>
#include <vector>

#include "state/stud_state.h"
#include "studs/stud_check_outcome.h"
#include "studs/stud_inputs.h"

namespace kelvorin::studs {

inline constexpr const char* kStudCheckErrorText = "Error at Wind/Stud Ok Calc";

// One thing the run asks of the panel.
struct StudPanelStep {
    enum class Kind {
        Message,  // a message box with OK: text
        SetText,  // box takes text (its own rule runs)
        Untick,   // check box box is unticked
        Focus,    // the focus goes to box
    };
    Kind kind = Kind::Message;
    std::string box;
    std::string text;

    friend bool operator==(const StudPanelStep&, const StudPanelStep&) = default;
};

struct StudCheckRun {
    StudCheckOutcome outcome;
    std::vector<StudPanelStep> panel;  // in the order the run met them
};

StudCheckRun CheckStud(const StudInputs& inputs, state::StudState& stud);

}  // namespace kelvorin::studs
