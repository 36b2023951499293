#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {

void LoadAndPrintIfAsked(state::App& app, forms::Form& form)
{
    if (app.session.load_and_print_flag != -1) return;
    form.Ctl("StlChoice").SetText(app.selection.selected_steel_text);
    // The test replaces the selection the criteria file brought back, so
    // the data record is filled from it rather than kept as it was.
    app.selection.saved_selection_flag = false;
    form.Ctl("CmdOK").RaiseClick();
    // A check that completes hides this form on its way to the report. One
    // that does not has left its own message and this form on the screen:
    // "Load and Print..." ends here and the form is the user's, so that
    // neither the next showing nor the next size tested prints by itself.
    if (form.Visible()) app.session.load_and_print_flag = 0;
}

}  // namespace kelvorin::steel
