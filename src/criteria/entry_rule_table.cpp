/*
 * Holds one constant rule row for each entry box name of the criteria form and looks rows up by
 * name. The rows share a few accepted-text lists and two Insert limits, and named bool pairs make
 * each row's positional fields readable. PAR, LPAR and the three PSF rows empty a refused box
 * after the message, while every other refusing row empties it first. The Limited Insert key
 * belongs to the six load rows, Unlimited to DIS, BEGP and ENDP, and None to the rest.
 * InstallEntryRules walks the whole table, and FindEntryRule serves a single name.
 */
#include "criteria/entry_rule_table.h"

#include <algorithm>
#include <array>

namespace kelvorin::criteria {
namespace {

// Only the emptied box stands without passing the numeric test; these lists feed
// EntryRule::accepted, which is checked before that test.
constexpr std::array<std::string_view, 1> kEmpty{""};
// A lone decimal point also stands, so the change rule does not refuse ".5" at its first
// keystroke.
constexpr std::array<std::string_view, 2> kEmptyOrPoint{"", "."};
// The unbraced-length boxes also take "0" and "Any", which the Positive condition would otherwise
// refuse.
constexpr std::array<std::string_view, 3> kUnbraced{"", "0", "Any"};
// The pitch box also takes a lone point and "0", the value NextPitch wraps to.
constexpr std::array<std::string_view, 3> kPitch{"", ".", "0"};
// The Warn and ResetOnly rows never reach the test, so they carry no accepted texts.
constexpr std::span<const std::string_view> kNothing{};

// The Insert limit for UNIF, LUNIF, PAR and LPAR; a result of 999999 cannot go into UNIF.
constexpr double kLoadLimit = 999999;
// PT and LPT allow one more digit, so the same 999999 can go into PT.
constexpr double kPointLoadLimit = 9999999;

using enum EntryCheck;
using enum ResetSkip;
using enum EntryCondition;
using enum EmptyOrder;
using enum PromptEffect;

// kZero marks the load, PSF, Text1, Text2 and Tribute rows, whose zero reading empties the box;
// the position, span, unbraced, pitch and duration rows keep a typed 0.
constexpr bool kZero = true, kNoZero = false;
// kFocus is set only on Text1, Text2, Tribute and Pitchtext, whose refusals return the cursor to
// the box.
constexpr bool kFocus = true, kNoFocus = false;
// kComma goes on the six load rows, PSF, LPSF, Text1, Text2, Dur, MaxDefl and LMaxDefl; the other
// rows leave a typed comma to the shell's judgement.
constexpr bool kComma = true, kNoComma = false;

// box, check, reset skipped, accepted, condition, emptied, zero rule,
// afterwards, focus back, Insert key, Insert limit, comma refused, message.
// The boxes whose rule lets any text stand (the duration and the deflection
// limits) refuse the comma key too: "1,6" would stand there and read 1.
constexpr std::array kTable{
    EntryRule{"UNIF", Refuse, RefillOrHips, kEmpty, NotNegative, BeforeMessage, kZero, OkEnabledCaptionBlack, kNoFocus,
              InsertKey::Limited, kLoadLimit, kComma,
              "Please enter a valid numeric value for the Uniform Load in Lbs Per/Ft."},
    EntryRule{"LUNIF", Refuse, RefillOrHips, kEmpty, NotNegative, BeforeMessage, kZero, OkEnabledCaptionBlack, kNoFocus,
              InsertKey::Limited, kLoadLimit, kComma,
              "Please enter a valid numeric value for the Live Uniform Load in Lbs Per/Ft."},
    EntryRule{"PT", Refuse, Refill, kEmpty, NotNegative, BeforeMessage, kZero, Unchanged, kNoFocus, InsertKey::Limited,
              kPointLoadLimit, kComma, "Please enter a valid numeric value for the Point Load."},
    EntryRule{"LPT", Refuse, Refill, kEmpty, NotNegative, BeforeMessage, kZero, Unchanged, kNoFocus, InsertKey::Limited,
              kPointLoadLimit, kComma, "Please enter a valid numeric value for the Live Point Load."},
    EntryRule{"PAR", Refuse, Refill, kEmpty, NotNegative, AfterMessage, kZero, Unchanged, kNoFocus, InsertKey::Limited,
              kLoadLimit, kComma, "Please enter a valid numeric value for the Partial Uniform Load."},
    EntryRule{"LPAR", Refuse, Refill, kEmpty, NotNegative, AfterMessage, kZero, Unchanged, kNoFocus, InsertKey::Limited,
              kLoadLimit, kComma, "Please enter a valid numeric value for the Live Partial Uniform Load."},
    EntryRule{"DIS", Refuse, SuppressOnly, kEmptyOrPoint, Positive, BeforeMessage, kNoZero, Unchanged, kNoFocus,
              InsertKey::Unlimited, 0, kNoComma, "Please enter a numeric value for the DISTANCE to the point load."},
    EntryRule{"BEGP", Refuse, SuppressOnly, kEmptyOrPoint, NotNegative, BeforeMessage, kNoZero, Unchanged, kNoFocus,
              InsertKey::Unlimited, 0, kNoComma,
              "Please enter a numeric value for the distance to the START of the Partial Uniform Load."},
    EntryRule{"ENDP", Refuse, SuppressOnly, kEmptyOrPoint, Positive, BeforeMessage, kNoZero, Unchanged, kNoFocus,
              InsertKey::Unlimited, 0, kNoComma,
              "Please enter a numeric value for the END location of the Partial Uniform Load."},
    EntryRule{"PSF", Refuse, SuppressOnly, kEmpty, NotNegative, AfterMessage, kZero, OkDisabled, kNoFocus,
              InsertKey::None, 0, kComma, "Please enter a valid numeric value for the Partial Uniform Sq Ft Load."},
    EntryRule{"LPSF", Refuse, SuppressOnly, kEmpty, NotNegative, AfterMessage, kZero, OkDisabled, kNoFocus,
              InsertKey::None, 0, kComma,
              "Please enter a valid numeric value for the Live Partial Uniform Sq Ft Load."},
    EntryRule{"TribPSF", Refuse, SuppressOnly, kEmpty, NotNegative, AfterMessage, kZero, OkDisabled, kNoFocus,
              InsertKey::None, 0, kNoComma,
              "Please enter a valid numeric value for the tributary partial load length."},
    EntryRule{"Text1", Refuse, SuppressOnly, kEmpty, NotNegative, BeforeMessage, kZero, OkDisabledCaptionDarkRed,
              kFocus, InsertKey::None, 0, kComma, "Please enter a valid numeric value for the live load PSF."},
    EntryRule{"Text2", Refuse, SuppressOnly, kEmpty, NotNegative, BeforeMessage, kZero, OkDisabledCaptionDarkRed,
              kFocus, InsertKey::None, 0, kComma, "Please enter a valid numeric value for the LL+DL PSF."},
    EntryRule{"Tribute", Refuse, Always, kEmpty, NotNegative, BeforeMessage, kZero, OkDisabledCaptionDarkRed, kFocus,
              InsertKey::None, 0, kNoComma, "Please enter a valid numeric value for tributary length."},
    EntryRule{"Span", Refuse, SuppressOnly, kEmpty, Positive, BeforeMessage, kNoZero, OkDisabledForHips, kNoFocus,
              InsertKey::None, 0, kNoComma,
              "Please enter a valid numeric value for the beam Span in feet (and decimal fraction, if any)"},
    EntryRule{"UBLtext", Refuse, SuppressOnly, kUnbraced, Positive, BeforeMessage, kNoZero, Unchanged, kNoFocus,
              InsertKey::None, 0, kNoComma,
              "Please enter a valid numeric value for the unbraced length in feet (and decimal fraction, if any)"},
    EntryRule{"CantUBLtext", Refuse, SuppressOnly, kUnbraced, Positive, BeforeMessage, kNoZero, Unchanged, kNoFocus,
              InsertKey::None, 0, kNoComma,
              "Please enter a valid numeric value for the unbraced length of Overhang in feet (enter in the blue "
              "box)."},
    EntryRule{"Pitchtext", Refuse, SuppressOnly, kPitch, NumericOnly, BeforeMessage, kNoZero, Unchanged, kFocus,
              InsertKey::None, 0, kNoComma,
              "Please enter a valid numeric value for the roof pitch in feet (and decimal fraction, if any)"},
    EntryRule{"Dur", Warn, SuppressOnly, kNothing, NumericOnly, BeforeMessage, kNoZero, Unchanged, kNoFocus,
              InsertKey::None, 0, kComma,
              "Are you sure you want to enter this Duration of load?\r\rPlease see the Duration of Load 'On Line "
              "Help' button, (the small gray square next to Duration of Load), or see Help for acceptable "
              "values."},
    EntryRule{"MaxDefl", ResetOnly, SuppressOnly, kNothing, NumericOnly, BeforeMessage, kNoZero, Unchanged, kNoFocus,
              InsertKey::None, 0, kComma, ""},
    EntryRule{"LMaxDefl", ResetOnly, SuppressOnly, kNothing, NumericOnly, BeforeMessage, kNoZero, Unchanged, kNoFocus,
              InsertKey::None, 0, kComma, ""},
};

}  // namespace

// Returns the table as a span in row order. Only UNIF and LUNIF skip the reset during hips and
// valleys, PT, LPT, PAR and LPAR skip it during a refill, and Tribute never resets.
std::span<const EntryRule> EntryRuleTable() { return kTable; }

// Searches the 22 rows in order; every name appears once, so the first match is the only match.
const EntryRule* FindEntryRule(std::string_view box)
{
    const auto found = std::find_if(kTable.begin(), kTable.end(), [&](const EntryRule& r) { return r.box == box; });
    // The pointer refers into the namespace-scope table, so it stays valid for the whole run.
    return found == kTable.end() ? nullptr : &*found;
}

}  // namespace kelvorin::criteria
