// The entry steps and the checks of the criteria up to the overhang.

#include "statics/criteria_validation.h"

#include <algorithm>
#include <initializer_list>

#include "criteria/criteria_reading.h"
#include "criteria/material_group.h"
#include "numbers/checked_math.h"
#include "numbers/number_reading.h"
#include "statics/criteria_validation_refusal.h"
#include "statics/load_boxes.h"

namespace kelvorin::statics {

using criteria::BoxValue;
using criteria::IsOn;
using numbers::Store;

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char* kTributaryQuestion =
    "Did you intend to calculate the Uniform Load PLF using the tributary load and PSF?\r\r"
    "Select YES and Kelvorin will calc the uniform load before proceeding.";
constexpr const char* kLongOverhangQuestion =
    "The overhang length is greater than half of the backspan length.\r"
    "Do you wish to proceed with this calculation?\r\r"
    "Please note that Kelvorin has difficulty displaying such a long overhang in the loading diagram.";

// Session flags hold -1 for true and 0 for false, the same convention RunEntrySteps reads back
// when it tests criteria_loaded_flag == -1.
std::int16_t Flag(bool on) { return on ? std::int16_t{-1} : std::int16_t{0}; }

// Tests the raw text only, so a box holding "0" or a single space counts as filled.
bool Empty(forms::Form& form1, const char* box) { return form1.Ctl(box).Text().empty(); }

// Builds a refusal that puts the focus on the named Form1 box and leaves the mouse pointer as it
// is.
Refusal At(forms::Form& form1, const char* message, const char* box, MsgIcon icon = MsgIcon::None)
{
    return {message, icon, &form1.Ctl(box), false};
}

// Row 1: an area load and a width typed, the uniform load not yet applied.
void OfferTributaryLoad(state::App& app, forms::Form& form1)
{
    // Any one of the three conditions ends the offer without a message: no area load, no width, or
    // a uniform load already typed.
    if (Empty(form1, "Tribute") || Empty(form1, "Text2") || !Empty(form1, "UNIF")) return;
    // The button's handler runs to its end before the next check.
    if (app.platform().ShowMessage(kTributaryQuestion, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes)
        form1.Ctl("Command3D25").SetValue(true);
}

// Refuses in a fixed order: an empty span, an unbraced length over the span, a non-numeric
// duration, a zero duration, a duration outside 0.9 to 2, and then slope adjustment without a
// pitch. The first refusal found is returned.
Verdict CheckSpanAndOptions(forms::Form& form1)
{
    if (Empty(form1, "Span")) return At(form1, "Please enter a beam Span", "Span");
    const double span = BoxValue(form1, "Span");
    // Only a strictly longer unbraced length refuses; an unbraced length equal to the span passes.
    if (span < BoxValue(form1, "UBLtext")) {
        return At(form1,
                  "The unbraced length may not be longer than the span.\r"
                  "Either increase the span or decrease the unbraced length.",
                  "UBLtext");
    }
    // The box takes any text; "1.6x" must not pass as 1.6.
    if (!Empty(form1, "Dur") && !numbers::IsNumeric(form1.Ctl("Dur").Text())) {
        return At(form1, "Please enter a valid numeric value for the Duration of Load.", "Dur");
    }
    const double duration = BoxValue(form1, "Dur");
    if (duration == 0) {
        return At(form1,
                  "The Duration of Load default for a normal load is 1.0\r"
                  "It may not be zero or empty.  Please click the Duration of Load 'On Line Help' button, (the small "
                  "gray square next to Duration of Load), or see Help.",
                  "Dur", MsgIcon::Exclamation);
    }
    // Both bounds are inclusive. For example, 1.6, 0.9 and 2 pass, while 0.85 and 2.5 refuse with
    // the caution.
    if (duration < 0.9 || duration > 2) {
        return At(form1,
                  "Your Duration of Load entry may be incorrect.  To choose an acceptable factor, click the Duration "
                  "of Load 'On Line Help' button, (the small gray square next to Duration of Load), or see Help.",
                  "Dur", MsgIcon::Exclamation);
    }
    // The text itself: "0.0" passes and gives a slope factor of 1.
    const std::string& pitch = form1.Ctl("Pitchtext").Text();
    // The comparison is on the exact text, so "0" refuses, while "00" or " 0" reaches the
    // calculation.
    if (IsOn(form1, "Roofbutton") && (pitch == "0" || pitch.empty())) {
        return At(form1,
                  "The Slope Adjustment checkbox is checked. Please either uncheck the slope adjustment checkbox or "
                  "enter a PITCH in inches so Kelvorin can make the adjustment.",
                  "Pitchtext");
    }
    return std::nullopt;
}

// Returns true as soon as any box of the named control arrays reads nonzero. Negative values count
// as loads, and an array with no boxes adds nothing.
bool AnyReadsOtherThanZero(forms::Form& form1, std::initializer_list<const char*> arrays)
{
    for (const char* name : arrays) {
        for (forms::Control* box : form1.Array(name)) {
            if (BoxValue(form1, name, box->Index()) != 0) return true;
        }
    }
    return false;
}

// The analysis of multiple spans takes the uniform load alone; a criteria
// file can still bring point or partial loads into the disabled frames.
Verdict CheckMultipleSpansUniformOnly(forms::Form& form1)
{
    // DIS, BEGP and ENDP are in the list, so a stray position with no load also refuses under
    // Multiple Spans.
    if (!IsOn(form1, "Multibutton")) return std::nullopt;
    if (!AnyReadsOtherThanZero(form1, {"PT", "LPT", "DIS", "PAR", "LPAR", "BEGP", "ENDP"})) return std::nullopt;
    // The focus goes to the CancelMultiSpan control and not to a load box, because the load frames
    // are disabled.
    return At(form1,
              "Multiple Spans take the uniform load only, but point or partial loads are entered.\r"
              "Please click Cancel, choose Multiple Spans again and enter the uniform load.",
              "CancelMultiSpan", MsgIcon::Exclamation);
}

// First requires any nonzero uniform, point or partial load, total or live. On an overhang it then
// also requires a nonzero value in at least one overhang slot, meaning the slots from the backspan
// counts up to the slot totals.
Verdict CheckSomeLoad(forms::Form& form1, bool overhanging)
{
    if (!AnyReadsOtherThanZero(form1, {"PAR", "PT", "LPAR", "LPT"}) && BoxValue(form1, "UNIF") == 0 &&
        BoxValue(form1, "LUNIF") == 0) {
        return At(form1, "At least one load must be specified for Kelvorin to calculate a beam size.", "UNIF");
    }
    if (!overhanging) return std::nullopt;
    for (const char* name : {"PAR", "LPAR"}) {
        for (std::int16_t i = kBackspanPartialSlots; i < kPartialSlots; ++i) {
            if (BoxValue(form1, name, i) != 0) return std::nullopt;
        }
    }
    for (const char* name : {"PT", "LPT"}) {
        for (std::int16_t i = kBackspanPointSlots; i < kPointSlots; ++i) {
            if (BoxValue(form1, name, i) != 0) return std::nullopt;
        }
    }
    // Built here instead of with At because the focus is an indexed box: the first overhang point
    // load.
    return Refusal{"At least one OVERHANGING load must be specified for Kelvorin to calculate an overhanging beam.",
                   MsgIcon::None, &form1.Ctl("PT", kBackspanPointSlots), false};
}

// The largest position past R2, as a Single.
float OverhangLengthOf(forms::Form& form1)
{
    // The largest of these four boxes becomes the overhang length. If all four read 0, the length
    // is 0.
    const double longest = std::max({BoxValue(form1, "DIS", 4), BoxValue(form1, "DIS", 5),
                                     BoxValue(form1, "ENDP", 3), BoxValue(form1, "ENDP", 4)});
    return Store(longest);
}

// Row 14: a long overhang may go on when the user says so.
bool AcceptOverhangLength(state::App& app, forms::Form& form1)
{
    // The length is stored before the question is asked, so it stays set even when the user
    // answers No. CheckOverhangUnbracedLength reads it afterwards.
    app.geometry.overhang_length = OverhangLengthOf(form1);
    // Both sides are rounded to single before the comparison, and exactly half the span passes
    // silently. For example, with a span of 10, an overhang of 5 gives 10 > 10, which is false, so
    // no question; an overhang of 5.5 asks.
    if (!(Store(2.0 * app.geometry.overhang_length) > Store(BoxValue(form1, "Span")))) return true;
    return app.platform().ShowMessage(kLongOverhangQuestion, MsgIcon::Question, MsgButtons::YesNo, {.beep = true}) ==
           MsgAnswer::Yes;
}

Verdict CheckOverhangUnbracedLength(state::App& app, forms::Form& form1)
{
    // Compares against overhang_length as AcceptOverhangLength last stored it. The unbraced length
    // is rounded to single the same way, and an equal value passes.
    if (Store(BoxValue(form1, "CantUBLtext")) > app.geometry.overhang_length) {
        return At(form1,
                  "The overhang's UNBRACED LENGTH may not be longer than the overhang.\r"
                  "Either increase the overhang or decrease the unbraced length of the overhang.",
                  "CantUBLtext");
    }
    return std::nullopt;
}

}  // namespace

// The load boxes are marked for refill exactly when criteria_loaded_flag is -1. The incised and
// self-weight options are copied into the load state before any check runs.
void RunEntrySteps(state::App& app)
{
    state::SessionState& session = app.session;
    forms::Form& form1 = app.form("Form1");
    session.load_box_refill_flag = Flag(session.criteria_loaded_flag == -1);
    // The boxes the calculation rewrites do not reset the member selection.
    session.suppress_criteria_reset = -1;
    app.loads.incised_flag = Flag(IsOn(form1, "Incised"));
    app.loads.no_self_weight_flag = Flag(IsOn(form1, "NoWeight"));
    // Form11 is unloaded unconditionally. Form2 is unloaded only when the chosen group is not the
    // custom values group, so custom values stay available to that group.
    app.forms().UnloadIfLoaded("Form11");
    session.quick_pick_current_flag = 0;
    // steel_beam_flag is -1 for the steel group and 0 for every other group.
    session.steel_beam_flag = Flag(criteria::ChosenGroup(form1) == criteria::kSteelGroup);
    if (criteria::ChosenGroup(form1) != criteria::kCustomValuesGroup) app.forms().UnloadIfLoaded("Form2");
    // The data record on screen says itself whether it came from a file
    // (its fill clears the flag): a calculation, refused or not, leaves it.
    session.glb_multi_span_flag = 0;
}

// Runs the checks in order and stops at the first refusal, after its beep, message and focus. The
// tributary offer runs first, so the later checks see whatever the button's handler wrote into the
// boxes.
bool CheckCriteria(state::App& app)
{
    forms::Form& form1 = app.form("Form1");
    OfferTributaryLoad(app, form1);
    if (!Passes(app, CheckSpanAndOptions(form1))) return false;
    if (!Passes(app, CheckMultipleSpansUniformOnly(form1))) return false;
    const bool overhanging = IsOn(form1, "OHbutton");
    // The span is read again from the box here. The overhang option decides how many slots count
    // as backspan.
    if (!Passes(app, CheckLoadSlots(form1, overhanging, BoxValue(form1, "Span")))) return false;
    if (!Passes(app, CheckSomeLoad(form1, overhanging))) return false;
    // Declining the long overhang stops the calculation with no further message or focus change.
    if (overhanging && !AcceptOverhangLength(app, form1)) return false;
    return Passes(app, CheckOverhangUnbracedLength(app, form1));
}

}  // namespace kelvorin::statics
