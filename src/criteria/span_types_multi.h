#pragma once
// The multiple-spans panel of the criteria form: two or three equal spans,
// its picture of the supports, and its "Cancel".

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

// Shows the panel with Two Spans chosen and its picture drawn.
void ShowMultiSpanPanel(forms::Form& form);
// The click rules of "Two Spans", "Three Spans" and "Cancel".
void InstallMultiSpanPanel(state::App& app, forms::Form& form);

}  // namespace kelvorin::criteria
