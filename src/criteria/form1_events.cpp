/*
 * Gives the criteria form its own handlers: load and activation forward to LoadForm1 and
 * ActivateForm1, the shell adds its close rule, and the three identification boxes select their
 * text on focus.
 */
#include "criteria/form1_events.h"

#include "shell/exit_question.h"
#include "shell/focus_selection.h"

namespace kelvorin::criteria {

void InstallForm1Events(state::App& app, forms::Form& form)
{
    // The lambdas capture the app by reference, so the app must outlive the form.
    form.on_load = [&app](forms::Form& self) { LoadForm1(app, self); };
    form.on_activate = [&app](forms::Form& self) { ActivateForm1(app, self); };
    shell::InstallCloseRule(app, form);
    for (const char* name : {"Proj", "ID", "Descrip"}) {
        form.Ctl(name).on_got_focus = [&app](forms::Control&) { shell::SelectFocusedText(app); };
    }
}

}  // namespace kelvorin::criteria
