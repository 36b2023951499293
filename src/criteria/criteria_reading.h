#pragma once
// Reading the criteria form Form1: the value of a box, whether an option is
// on, and the span type and load boxes as the statics take them. A box or
// option the form does not hold reads 0 or off.

#include <cstdint>
#include <string_view>

#include "forms/form.h"
#include "state/app.h"
#include "statics/load_boxes.h"
#include "statics/span_type.h"

namespace kelvorin::criteria {

// The number at the start of the box's text; an empty box reads 0.
double BoxValue(forms::Form& form, std::string_view name, std::int16_t index = -1);
// Whether an option or check box is on.
bool IsOn(forms::Form& form, std::string_view name);

// The span type chosen on Form1; none of its options on is a simple span,
// and Multiple Spans without "Two Spans" or "Three Spans" counts as one too.
statics::SpanType SpanTypeOf(state::App& app);

// UNIF, LUNIF, PT, LPT, DIS, PAR, LPAR, BEGP and ENDP as they stand.
statics::LoadBoxes ReadLoadBoxes(forms::Form& form1);

}  // namespace kelvorin::criteria
