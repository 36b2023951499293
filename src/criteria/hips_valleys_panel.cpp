// The hips-and-valleys panel's controls: the entry rules of its six boxes,
// the area checks of the plan view and the "OK" button.

#include <array>
#include <string_view>

#include "criteria/criteria_reset.h"
#include "criteria/entry_change_rule.h"
#include "criteria/entry_keys.h"
#include "criteria/form1_wiring.h"
#include "criteria/hips_valleys.h"
#include "shell/comma_rule.h"
#include "shell/focus_selection.h"

namespace kelvorin::criteria {
namespace {

using forms::Control;

// All six rules share this as their accepted texts: the one empty string.
constexpr std::array<std::string_view, 1> kEmpty{""};
// The Insert key's limit for the four load boxes; the two tributary boxes take no Insert key and
// carry 0.
constexpr double kLoadInsertLimit = 999999;

using enum EntryCheck;
using enum EntryCondition;
using enum EmptyOrder;

// box, check, reset skipped, accepted, condition, emptied, zero rule,
// afterwards, focus back, Insert key, Insert limit, comma refused, message
constexpr std::array kPanelRules{
    EntryRule{"IncLL", Refuse, ResetSkip::SuppressOnly, kEmpty, NotNegative, BeforeMessage, true,
              PromptEffect::OkDisabled, false, InsertKey::Limited, kLoadInsertLimit, true,
              "Please enter a valid numeric value for the Live Increasing Load in Lbs. per square ft."},
    EntryRule{"IncTL", Refuse, ResetSkip::Refill, kEmpty, NotNegative, BeforeMessage, true, PromptEffect::OkDisabled,
              false, InsertKey::Limited, kLoadInsertLimit, true,
              "Please enter a valid numeric value for the Total (LL + DL) Increasing Load in Lbs. per square ft."},
    EntryRule{"IncUnifLL", Refuse, ResetSkip::SuppressOnly, kEmpty, NotNegative, BeforeMessage, true,
              PromptEffect::OkDisabled, false, InsertKey::Limited, kLoadInsertLimit, true,
              "Please enter a valid numeric value for the Live Uniform Load in Lbs. per lin. ft."},
    EntryRule{"IncUnifTL", Refuse, ResetSkip::Refill, kEmpty, NotNegative, BeforeMessage, true,
              PromptEffect::OkDisabled, false, InsertKey::Limited, kLoadInsertLimit, true,
              "Please enter a valid numeric value for the Total (LL + DL) Uniform Load in Lbs. per lin. ft."},
    EntryRule{"Trib1", Refuse, ResetSkip::SuppressOnly, kEmpty, Positive, BeforeMessage, false,
              PromptEffect::OkDisabled, true, InsertKey::None, 0, false,
              "Please enter a valid numeric value for the tributary length"},
    EntryRule{"Trib2", Refuse, ResetSkip::SuppressOnly, kEmpty, Positive, BeforeMessage, false,
              PromptEffect::OkDisabled, true, InsertKey::None, 0, false,
              "Please enter a valid numeric value for the tributary length"},
};

// A change of either total load lets the calculator run again, also after
// a slope-adjusted run disabled it.
bool ReenablesCalculator(const EntryRule& rule) { return rule.box == "IncTL" || rule.box == "IncUnifTL"; }

// The handlers keep references to rule, an element of the static kPanelRules, and to app, so app
// must outlive the form's controls; the rule's fields pick the box's comma and key behaviour.
void WireBox(state::App& app, Control& box, const EntryRule& rule)
{
    box.on_change = [&app, &rule](Control& changed) {
        RunEntryChangeRule(app, changed, rule);
        // Runs after the change rule. The calculator's own slope rewrites of these two boxes run
        // this handler too, which is why AdjustDeadLoads disables the button only after them; a
        // later edit by the user enables it again.
        if (ReenablesCalculator(rule)) changed.form().Ctl("IncCalcButton").SetEnabled(true);
    };
    box.on_key_down = [&app, &rule](Control& pressed, std::int16_t& keyCode, std::int16_t) {
        HandleEntryKeyDown(app, pressed, rule, keyCode);
    };
    // The four load boxes refuse the comma key; on the tributary lengths it is judged.
    shell::WireCommaRule(app, box, rule.refusesComma ? shell::CommaKey::Refused : shell::CommaKey::Judged);
    box.on_got_focus = [&app](Control&) { shell::SelectFocusedText(app); };
}

}  // namespace

void InstallHipsAndValleys(state::App& app, forms::Form& form)
{
    for (const EntryRule& rule : kPanelRules) WireBox(app, form.Ctl(rule.box), rule);
    // A change to the checked areas makes the last result stale, so "OK Calculate" goes off until
    // the calculator runs again; the selection is cleared only outside a calculator run, whose
    // SuppressResetScope holds suppress_criteria_reset at -1.
    for (Control* area : form.Array("Areas")) {
        area->on_click = [&app](Control& clicked) {
            if (app.session.suppress_criteria_reset != -1) ClearSelection(app);
            clicked.form().Ctl("CmdOK").SetEnabled(false);
        };
    }
    // The result is dropped: a refusal has already shown its message and moved the focus.
    form.Ctl("IncCalcButton").on_click = [&app](Control&) { RunHipsCalculator(app); };
}

}  // namespace kelvorin::criteria
