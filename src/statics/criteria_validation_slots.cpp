// The load slots: every point load needs its distance within the span,
// every partial load its start and end, and no position stands alone.
// Each slot is tested completely before the next.

#include "criteria/criteria_reading.h"
#include "statics/criteria_validation_refusal.h"
#include "statics/load_boxes.h"

namespace kelvorin::statics {

using criteria::BoxValue;

namespace {

// Like the refusal builder of the criteria checks, but it focuses one indexed box of a control
// array, with no icon and no pointer reset.
Refusal At(forms::Form& form1, const char* message, const char* box, std::int16_t index)
{
    return {message, platform::MsgIcon::None, &form1.Ctl(box, index), false};
}

// Rules for a backspan slot, in order: a load needs a nonzero distance, the distance may not
// exceed the span even without a load, and a positive distance needs a load. For example, with
// span 12, DIS 14 refuses and DIS 12 passes.
Verdict CheckBackspanPoint(forms::Form& form1, std::int16_t i, double span)
{
    const double load = BoxValue(form1, "PT", i);
    const double live = BoxValue(form1, "LPT", i);
    const double at = BoxValue(form1, "DIS", i);
    if (at == 0 && (live > 0 || load > 0)) {
        return At(form1, "Please enter a Distance from the starting reaction for the Point Load", "DIS", i);
    }
    if (span < at) {
        return At(form1, "Please enter a point load Distance from the starting reaction that is within the span of the beam.",
                  "DIS", i);
    }
    if (load == 0 && live == 0 && at > 0) {
        return At(form1, "Please enter a Load to accompany the distance already entered, or clear the distance value",
                  "PT", i);
    }
    return std::nullopt;
}

// An overhang slot only needs a distance when it is loaded. The span bound does not apply, and a
// distance with no load passes.
Verdict CheckOverhangPoint(forms::Form& form1, std::int16_t i)
{
    const bool loaded = BoxValue(form1, "LPT", i) > 0 || BoxValue(form1, "PT", i) > 0;
    if (BoxValue(form1, "DIS", i) == 0 && loaded) {
        return At(form1, "Please enter a Distance for the overhang point load", "DIS", i);
    }
    return std::nullopt;
}

// Applies to every partial slot, backspan and overhang alike. For example, a loaded slot with
// start 4 and end 4 refuses, while start 0 and end 6 passes.
Verdict CheckPartial(forms::Form& form1, std::int16_t i)
{
    const double load = BoxValue(form1, "PAR", i);
    const double live = BoxValue(form1, "LPAR", i);
    const double start = BoxValue(form1, "BEGP", i);
    const double end = BoxValue(form1, "ENDP", i);
    const bool loaded = live > 0 || load > 0;
    if (end == 0 && loaded) return At(form1, "Please enter an END location for the Partial Uniform Load", "ENDP", i);
    if (start >= end && loaded) {
        return At(form1, "The END of a Partial Uniform load must be BEYOND the Beginning location.", "ENDP", i);
    }
    // A start or end position with no load refuses, just as an orphan point distance does.
    if ((start > 0 || end > 0) && live == 0 && load == 0) {
        return At(form1, "Please enter a Partial Uniform Load or clear the beginning (and/or) ending distances", "PAR",
                  i);
    }
    return std::nullopt;
}

// Only backspan slots are bounded by the span, and an end equal to the span passes.
Verdict CheckPartialWithinSpan(forms::Form& form1, std::int16_t i, double span)
{
    const bool loaded = BoxValue(form1, "LPAR", i) > 0 || BoxValue(form1, "PAR", i) > 0;
    if (span < BoxValue(form1, "ENDP", i) && loaded) {
        return At(form1, "Please enter an End location (for the Partial Uniform Load) that is less than the Span",
                  "ENDP", i);
    }
    return std::nullopt;
}

// A total partial load from R1 needs a typed 0 as its start.
Verdict CheckPartialStartTyped(forms::Form& form1, std::int16_t i)
{
    // Only a total load triggers this rule; a slot holding a live load alone with an empty start
    // passes.
    if (form1.Ctl("BEGP", i).Text().empty() && BoxValue(form1, "PAR", i) > 0) {
        return At(form1, "Please enter a ZERO for Partial Uniform loads beginning exactly on the starting Reaction",
                  "BEGP", i);
    }
    return std::nullopt;
}

}  // namespace

// Each rule runs over all of its slots before the next rule starts. So a later slot that breaks an
// earlier rule is reported before an earlier slot that breaks a later rule.
Verdict CheckLoadSlots(forms::Form& form1, bool overhanging, double span)
{
    // Without an overhang every slot counts as backspan, so the overhang point loop does nothing.
    const std::int16_t backspan_points = overhanging ? kBackspanPointSlots : kPointSlots;
    const std::int16_t backspan_partials = overhanging ? kBackspanPartialSlots : kPartialSlots;
    for (std::int16_t i = 0; i < backspan_points; ++i) {
        if (Verdict v = CheckBackspanPoint(form1, i, span)) return v;
    }
    for (std::int16_t i = backspan_points; overhanging && i < kPointSlots; ++i) {
        if (Verdict v = CheckOverhangPoint(form1, i)) return v;
    }
    for (std::int16_t i = 0; i < kPartialSlots; ++i) {
        if (Verdict v = CheckPartial(form1, i)) return v;
    }
    for (std::int16_t i = 0; i < backspan_partials; ++i) {
        if (Verdict v = CheckPartialWithinSpan(form1, i, span)) return v;
    }
    for (std::int16_t i = 0; i < kPartialSlots; ++i) {
        if (Verdict v = CheckPartialStartTyped(form1, i)) return v;
    }
    return std::nullopt;
}

}  // namespace kelvorin::statics
