/*
 * Reads Form1's controls for the statics, where a missing box reads 0 and a missing option reads
 * off. SpanTypeOf tests the options in a fixed order: overhang, then multiple spans with two or
 * three spans, then hips and valleys, and otherwise a simple span. ReadLoadBoxes fills the point
 * and partial slots index by index.
 */
#include "criteria/criteria_reading.h"

#include "numbers/number_reading.h"

namespace kelvorin::criteria {

using statics::SpanType;

double BoxValue(forms::Form& form, std::string_view name, std::int16_t index)
{
    const forms::Control* box = form.Find(name, index);
    // Index -1 is the default, for a box outside an array.
    return box == nullptr ? 0.0 : numbers::ReadNumber(box->Text());
}

bool IsOn(forms::Form& form, std::string_view name)
{
    const forms::Control* control = form.Find(name);
    return control != nullptr && control->IsChecked();
}

SpanType SpanTypeOf(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    if (IsOn(form1, "OHbutton")) return SpanType::Overhang;
    // Multibutton with neither count on falls through to the IncButton test.
    if (IsOn(form1, "Multibutton")) {
        if (IsOn(form1, "TwoSpan")) return SpanType::TwoSpans;
        if (IsOn(form1, "ThreeSpan")) return SpanType::ThreeSpans;
    }
    if (IsOn(form1, "IncButton")) return SpanType::HipsAndValleys;
    return SpanType::Simple;
}

statics::LoadBoxes ReadLoadBoxes(forms::Form& form1)
{
    using statics::kPartialSlots;
    using statics::kPointSlots;
    statics::LoadBoxes boxes;
    boxes.uniform = BoxValue(form1, "UNIF");
    boxes.uniform_live = BoxValue(form1, "LUNIF");
    // Slot k reads PT(k), LPT(k) and DIS(k), and a missing member reads 0.
    for (std::int16_t k = 0; k < kPointSlots; ++k) {
        boxes.points[k] = {BoxValue(form1, "PT", k), BoxValue(form1, "LPT", k), BoxValue(form1, "DIS", k)};
    }
    for (std::int16_t j = 0; j < kPartialSlots; ++j) {
        boxes.partials[j] = {BoxValue(form1, "PAR", j), BoxValue(form1, "LPAR", j), BoxValue(form1, "BEGP", j),
                             BoxValue(form1, "ENDP", j)};
    }
    return boxes;
}

}  // namespace kelvorin::criteria
