/*
 * Builds Form18 by laying out its caption, menus, criteria frame, picture, command buttons and
 * stud panel first. Only then are the value options, entry rules, events, menus, import and stud
 * handlers wired, since the wiring finds controls by name.
 */
#include "columns/column_criteria_form.h"

#include "columns/column_criteria_commands.h"
#include "columns/column_criteria_design.h"
#include "columns/column_entry_rules.h"
#include "columns/column_values.h"
#include "studs/stud_check.h"
#include "studs/stud_panel.h"
#include "studs/stud_record_form.h"

namespace kelvorin::columns {

std::string WoodColumnCaption(const state::App& app)
{
    return " Kelvorin Column Criteria Form 1  NDS " + std::to_string(state::NdsYear(app.nds.NamedInCaptions()));
}

void DesignForm18(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin     Column Criteria Form 1");
    design::DesignColumnMenus(form);
    design::DesignCriteriaFrame(form);
    // Right of the criteria frame, which spans 120 to 7320; the command buttons start at 4020,
    // below the picture's bottom at 3840.
    constexpr float kRight = 7440;
    design::DesignColumnPicture(form, {kRight, 120, 2880, 3720});
    design::DesignCommandButtons(form, kRight, 4020);
    // Below the project, description and identification boxes, which the
    // stud record keeps too.
    design::DesignStudPanel(form, {120, 1500, 10200, 5100});
    form.SetClientSize(10440, 6720);
    WireColumnValueOptions(app, form);
    WireColumnEntryRules(app, form);
    InstallColumnFormEvents(app, form);
    InstallColumnMenus(app, form);
    InstallReactionImport(app, form);
    studs::WireStudPanel(app, form);
    studs::WireStudCheck(app, form);
    studs::WireStudReport(app, form);
}

}  // namespace kelvorin::columns
