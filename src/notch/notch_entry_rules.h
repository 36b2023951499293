#pragma once
// The rules the tool's entry boxes share: a typed comma refused, the whole
// entry selected on focus, and the numeric check of the focused box.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

// How the numeric check judged the focused box.
enum class EntryVerdict {
    NotJudged,  // no text box or combo has the focus, or it shows a list's text
    Accepted,   // empty, "0", "0." or a number above 0
    Emptied,    // "." alone: the fractions message, the box emptied
    Refused,    // the valid-number message, the text kept, its last character selected
};

// Judges the text of the control that has the focus, whichever box raised
// the event; the refusals beep, select the last character and say why.
EntryVerdict CheckNumericEntry(state::App& app);

// Selects the focused text box's whole entry (from 0 for its maximum length).
void SelectEntryText(state::App& app);

// The comma refusal and the selection on focus of the seven number boxes,
// the check and the clearing of MaxVtextbox and the key-release check of
// Fvtextbox.
void WireNotchEntryRules(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
