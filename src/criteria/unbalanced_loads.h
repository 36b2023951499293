#pragma once
// Unbalanced live loads of an overhanging beam. Two buttons below the point
// loads, UBSpan and UBOH, take the live loads off the backspan or off the
// overhang, right in the load boxes, and a second click puts them back. The
// state is the caption: a button showing its "Restore" caption has removed
// its side's live loads, and the other button is disabled meanwhile.

#include "forms/form.h"

namespace kelvorin::criteria {

inline constexpr const char* kUnbalanceSpanCaption = "Unbalance Span";
inline constexpr const char* kRestoreSpanCaption = "Restore Span LL";
inline constexpr const char* kUnbalanceOverhangCaption = "Unbalance OH";
inline constexpr const char* kRestoreOverhangCaption = "Restore OH LL";
// The caption colour of a button whose side is unbalanced.
inline constexpr forms::Color kUnbalancedRed{192, 0, 0};

// True while either button shows its "Restore" caption: the criteria file
// cannot be saved then, and the data record names the unbalanced side.
bool LoadsUnbalanced(forms::Form& form1);

// Both buttons at rest: resting captions, window-text colour, enabled. The
// criteria file reader calls it before it writes the loads, whatever span
// type was chosen, because choosing the span type already chosen runs
// nothing and would leave a removed state standing over the file's loads.
void PutUnbalanceButtonsToRest(forms::Form& form1);

}  // namespace kelvorin::criteria
