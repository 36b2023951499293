#pragma once
// Form11's load: the layout of the loads entered on the criteria form, the
// reaction values of the last member check and the report notes. The same
// layout serves the screen and the printout.

#include <array>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::statics {

// The labels of note lines 1 to 7, below the visible area.
inline constexpr std::array<const char*, 7> kNoteLabels = {"Label5",  "Label8",  "Label9", "Label10",
                                                           "Label11", "Label13", "Label14"};

void LoadForm11(state::App& app, forms::Form& form);

// The overhang length of an overhanging beam: the largest of the overhang
// loads' distances and ends (ft).
float OverhangLengthOf(forms::Form& form1);

// Shows exactly the supports and reaction labels of the span type: two or
// three equal spans, or one span.
void ShowSupportsForSpanType(forms::Form& form11, forms::Form& form1);

}  // namespace kelvorin::statics
