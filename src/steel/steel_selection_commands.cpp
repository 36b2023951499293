#include "criteria/accepted_criteria.h"
#include "steel/steel_checks.h"
#include "shell/error_trap.h"
#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {
namespace {

inline constexpr const char* kPickErrorTrap = "Error in steel choice";
inline constexpr const char* kOkTestErrorTrap = "Error at form 22 Ok button";

void Pick(state::App& app, forms::Form& form22, std::int16_t entry)
{
    shell::RunTrappedStep(app, kPickErrorTrap, [&] {
        form22.Ctl("StlChoice").SetText(form22.Ctl("StlPick", entry).Caption());
        app.steel.steel_breadth_text = form22.Ctl("StlWidLab", entry).Caption();
        app.steel.steel_depth_text = form22.Ctl("StlDepLab", entry).Caption();
        form22.Ctl("CmdOK").SetFocus();
    });
}

// "OK Test", on criteria "OK Calculate" accepted: the size is kept as the selection only when its check
// completed, and only then does the report replace this form. The member
// tested replaces a criteria file's saved selection, so the data record
// is filled from this check.
void OkTest(state::App& app, forms::Form& form22)
{
    if (!criteria::TestableCriteria(app)) return;
    FoundSteelEnd end = FoundSteelEnd::Failed;
    shell::RunTrappedStep(app, kOkTestErrorTrap, [&] { end = FoundSteel(app); });
    if (end != FoundSteelEnd::Completed) return;
    shell::RunTrappedStep(app, kOkTestErrorTrap, [&] {
        app.selection.selected_steel_text = form22.Ctl("StlChoice").Text();
        app.selection.saved_selection_flag = false;
        form22.Hide();
        app.form("Form5").Show();
    });
}

}  // namespace

void WireSteelChoice(state::App& app, forms::Form& form)
{
    for (forms::Control* pick : form.Array("StlPick")) {
        pick->on_click = [&app, &form](forms::Control& self) { Pick(app, form, self.Index()); };
    }
    form.Ctl("CmdOK").on_click = [&app, &form](forms::Control&) { OkTest(app, form); };
}

}  // namespace kelvorin::steel
