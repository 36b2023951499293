/*
 * Wires the steel selection form's menu items. Back and Criteria show Form1 and unload this form
 * and Form5; Help opens help; Exit asks before ending.
 */
#include "steel/steel_selection_menus.h"

#include "shell/exit_question.h"
#include "shell/help_form.h"

namespace kelvorin::steel {

void BackToCriteria(state::App& app, forms::Form& form)
{
    app.form("Form1").Show();
    form.Unload();
    app.forms().UnloadIfLoaded("Form5");
}

void InstallSelectionMenus(state::App& app, forms::Form& form)
{
    // The handlers hold app and form by reference, so both must outlive this form's controls.
    const auto back = [&app, &form](forms::Control&) { BackToCriteria(app, form); };
    form.Ctl("backmnu").on_click = back;
    form.Ctl("MnuCriteria").on_click = back;
    form.Ctl("MnuHelp").on_click = [&app, &form](forms::Control&) { shell::OpenHelp(app, form); };
    form.Ctl("MnuExit").on_click = [&app](forms::Control&) { shell::ConfirmExit(app); };
}

}  // namespace kelvorin::steel
