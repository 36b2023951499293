#include "columns/steel_column_selection_form.h"

#include "columns/column_criteria_form.h"
#include "shell/exit_question.h"
#include "shell/form_centring.h"

namespace kelvorin::columns {

// The least form the steel branch of " OK Calculate" shows: back to the
// criteria, or out of the column road.
void DesignForm10(state::App& app, forms::Form& form)
{
    form.SetCaption("Kelvorin    Steel Column Selection Form 2");
    form.AddMenu("backmnu", "<- &Back").on_click = [&app, &form](forms::Control&) {
        form.Hide();
        app.form("Form18").Show();
    };
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuExit", "E&xit Columns", &file).on_click = [&app](forms::Control&) { ExitColumns(app); };
    form.SetClientSize(6000, 3000);
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    shell::InstallCloseRule(app, form);
}

}  // namespace kelvorin::columns
