/*
 * Wires every criteria entry box to its table row: the change rule, the Insert key, the comma
 * handling and select-on-focus. A row reaches both a single control with its name and each member
 * of a control array with that name.
 */
#include "criteria/entry_change_rule.h"
#include "criteria/entry_keys.h"
#include "criteria/entry_rule_table.h"
#include "criteria/form1_wiring.h"
#include "shell/comma_rule.h"
#include "shell/focus_selection.h"

namespace kelvorin::criteria {
namespace {

void WireBox(state::App& app, forms::Control& box, const EntryRule& rule)
{
    // The handlers capture app and the table row by reference; the row lives in static storage,
    // and app must outlive the form's controls.
    box.on_change = [&app, &rule](forms::Control& changed) { RunEntryChangeRule(app, changed, rule); };
    box.on_key_down = [&app, &rule](forms::Control& pressed, std::int16_t& keyCode, std::int16_t) {
        HandleEntryKeyDown(app, pressed, rule, keyCode);
    };
    // The row decides whether a typed comma is discarded outright or judged by the shell's rule.
    shell::WireCommaRule(app, box, rule.refusesComma ? shell::CommaKey::Refused : shell::CommaKey::Judged);
    box.on_got_focus = [&app](forms::Control&) { shell::SelectFocusedText(app); };
}

}  // namespace

void InstallEntryRules(state::App& app, forms::Form& form)
{
    for (const EntryRule& rule : EntryRuleTable()) {
        if (forms::Control* single = form.Find(rule.box)) WireBox(app, *single, rule);
        for (forms::Control* member : form.Array(rule.box)) WireBox(app, *member, rule);
    }
}

}  // namespace kelvorin::criteria
