/*
 * Checks the criteria form's load entries in a fixed order and returns the first refusal, with the
 * box and slot to focus, or nothing when all pass. CheckDiagramLoads reads the span text first,
 * then the point slots, the overhang point slots, every partial slot and the blank beginnings, and
 * last whether any load was entered at all. With the overhang option, point slots 4 and 5 skip the
 * span test and need only a distance. At least one overhang load is then required.
 */
#include "statics/load_diagram_checks.h"

#include "criteria/criteria_reading.h"

namespace kelvorin::statics {

using criteria::BoxValue;
using criteria::IsOn;

namespace {

using Refusal = std::optional<DiagramRefusal>;

// Same as BoxValue but with the index always given; callers pass -1 for single boxes, as
// AllRead0's lists do.
double Box(forms::Form& form1, const char* name, std::int16_t i) { return BoxValue(form1, name, i); }

// Rows 2 to 4, one point slot.
Refusal CheckPointSlot(forms::Form& form1, std::int16_t i, double span)
{
    const double at = Box(form1, "DIS", i);
    const bool loaded = Box(form1, "LPT", i) > 0 || Box(form1, "PT", i) > 0;
    if (at == 0 && loaded) return DiagramRefusal{"Please enter a Distance from the starting reaction for the Point Load", "DIS", i};
    // A distance equal to the span passes: span 12 with distance 12 is accepted and 12.5 is
    // refused, whether or not a load is entered.
    if (span < at) {
        return DiagramRefusal{
            "Please enter a point load Distance from the starting reaction that is within the span of the beam.", "DIS", i};
    }
    if (at > 0 && Box(form1, "PT", i) == 0 && Box(form1, "LPT", i) == 0) {
        return DiagramRefusal{
            "Please enter a Load to accompany the distance already entered, or clear the distance value", "PT", i};
    }
    return std::nullopt;
}

// Rows 6 to 9, one partial slot.
Refusal CheckPartialSlot(forms::Form& form1, std::int16_t i, double span)
{
    const double start = Box(form1, "BEGP", i);
    const double end = Box(form1, "ENDP", i);
    const bool loaded = Box(form1, "LPAR", i) > 0 || Box(form1, "PAR", i) > 0;
    // Only the last check applies to a slot without a live or total load above zero; every other
    // check needs one.
    if (end == 0 && loaded) return DiagramRefusal{"Please enter an END location for the Partial Uniform Load", "ENDP", i};
    if (span < end && loaded) {
        return DiagramRefusal{"Please enter an End location (for the Partial Uniform Load) that is less than the Span",
                              "ENDP", i};
    }
    // Equal ends also refuse: BEGP 6 with ENDP 6 is refused.
    if (start >= end && loaded) {
        return DiagramRefusal{"The END of a Partial Uniform load must be BEYOND the Beginning location.", "ENDP", i};
    }
    if ((start > 0 || end > 0) && !loaded) {
        return DiagramRefusal{"Please enter a Partial Uniform Load or clear the beginning (and/or) ending distances",
                              "PAR", i};
    }
    return std::nullopt;
}

bool AllRead0(forms::Form& form1, std::initializer_list<std::pair<const char*, std::int16_t>> boxes)
{
    for (const auto& [name, index] : boxes) {
        if (Box(form1, name, index) != 0) return false;
    }
    return true;
}

// Any nonzero value counts, negatives included. It looks at five partial slots, six point slots,
// then the two uniform boxes.
bool NoLoadAtAll(forms::Form& form1)
{
    for (const char* name : {"PAR", "LPAR"}) {
        for (std::int16_t i = 0; i < 5; ++i) {
            if (Box(form1, name, i) != 0) return false;
        }
    }
    for (const char* name : {"PT", "LPT"}) {
        for (std::int16_t i = 0; i < 6; ++i) {
            if (Box(form1, name, i) != 0) return false;
        }
    }
    return AllRead0(form1, {{"UNIF", -1}, {"LUNIF", -1}});
}

}  // namespace

std::optional<DiagramRefusal> CheckDiagramLoads(forms::Form& form1)
{
    if (form1.Ctl("Span").Text().empty()) return DiagramRefusal{"Please enter a Span.", "Span"};
    const double span = BoxValue(form1, "Span");
    const bool overhang = IsOn(form1, "OHbutton");
    // Slots 0 to 3 are always tested against the span; with an overhang, slots 4 and 5 get only
    // the distance test below.
    const std::int16_t lastPoint = overhang ? 3 : 5;
    for (std::int16_t i = 0; i <= lastPoint; ++i) {
        if (auto refusal = CheckPointSlot(form1, i, span)) return refusal;
    }
    if (overhang) {
        for (std::int16_t i : {4, 5}) {
            const bool loaded = Box(form1, "LPT", i) > 0 || Box(form1, "PT", i) > 0;
            if (Box(form1, "DIS", i) == 0 && loaded) {
                return DiagramRefusal{"Please enter a Distance for the overhang point load", "DIS", i};
            }
        }
    }
    for (std::int16_t i = 0; i < 5; ++i) {
        if (auto refusal = CheckPartialSlot(form1, i, span)) return refusal;
    }
    for (std::int16_t i = 0; i < 5; ++i) {
        // Runs only once every slot has passed. A total partial load needs its beginning typed,
        // even a zero; an LPAR value alone does not trigger this.
        if (form1.Ctl("BEGP", i).Text().empty() && Box(form1, "PAR", i) > 0) {
            return DiagramRefusal{"Please enter a ZERO for Partial Uniform loads beginning exactly on the starting Reaction",
                                  "BEGP", i};
        }
    }
    if (NoLoadAtAll(form1)) return DiagramRefusal{"At least one load must be entered.", "UNIF"};
    // With an overhang, a refusal comes when partial rows 3 and 4 and point slots 4 and 5 all read
    // 0 in both total and live boxes; the focus goes to PT slot 4.
    if (overhang && AllRead0(form1, {{"PAR", 3}, {"PAR", 4}, {"PT", 4}, {"PT", 5}, {"LPAR", 3}, {"LPAR", 4},
                                     {"LPT", 4}, {"LPT", 5}})) {
        return DiagramRefusal{
            "At least one OVERHANGING load must be specified for Kelvorin to calculate an overhanging beam.", "PT", 4};
    }
    return std::nullopt;
}

}  // namespace kelvorin::statics
