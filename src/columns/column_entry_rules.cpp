#include "columns/column_entry_rules.h"

#include <string>

#include "columns/column_duration_cycle.h"
#include "columns/column_entry_rule_table.h"
#include "columns/column_height_rule.h"
#include "columns/column_quick_tips.h"
#include "columns/column_type_options.h"
#include "shell/comma_rule.h"
#include "shell/focus_selection.h"

namespace kelvorin::columns {
namespace {

// A refused text: the beep, the box emptied (its rule lets the empty text
// stand without a word), then the message; the focus stays.
void RunChangeRule(state::App& app, forms::Control& box, const ColumnEntryBox& rule)
{
    if (ColumnEntryStands(rule.condition, box.Text())) return;
    app.platform().Beep();
    box.SetText("");
    app.platform().ShowMessage(std::string(rule.refusal));
}

// Every box refuses the comma, as the reaction box always has: the change
// rule lets thousands grouped in threes stand for the steel preset of Fc
// ("36,000"), so a comma the user put into "2500" would read as 2.
void WireEntryBox(state::App& app, forms::Control& box, const ColumnEntryBox& rule)
{
    box.on_change = [&app, &rule](forms::Control& changed) { RunChangeRule(app, changed, rule); };
    box.on_got_focus = [&app](forms::Control&) { shell::SelectFocusedText(app); };
    shell::WireCommaRule(app, box, shell::CommaKey::Refused);
}

}  // namespace

void WireColumnEntryRules(state::App& app, forms::Form& form18)
{
    for (const ColumnEntryBox& rule : ColumnEntryBoxes()) WireEntryBox(app, form18.Ctl(rule.name), rule);
    form18.Ctl("cHTtext").on_lost_focus = [&app](forms::Control& height) { RunHeightRule(app, height.form()); };
    WireColumnTypeOptions(form18);
    WireDurationCycle(form18);
    WireColumnQuickTips(app, form18);
    form18.Ctl("CmdOK").on_click = [&app](forms::Control&) { OkCalculateColumn(app); };
}

}  // namespace kelvorin::columns
