#pragma once
// The member entry over the application: the member read from the
// selection form or the custom values form, and a refusal shown as the
// form of entry shows it.

#include "forms/form.h"
#include "state/app.h"
#include "wood/member_entry.h"

namespace kelvorin::wood {

// The custom values form's member, its breadth group options and the
// captions of its breadth labels. The views are into the form's controls.
CustomEntry ReadCustomEntry(forms::Form& form2);

// The selection form's member and the captions of its headings.
SpeciesEntry ReadSpeciesEntry(forms::Form& form3, bool southern_pine_group);

// The beep, the message box titled "Kelvorin", the mouse pointers reset,
// the form of entry shown, the "Calculating..." form hidden and the focus
// in the offending box, each where the refusal has it. custom_group: the
// member came from the custom values form.
void PresentRefusal(state::App& app, EntryRefusal refusal, bool custom_group);

}  // namespace kelvorin::wood
