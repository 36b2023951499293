/*
 * Holds helpers shared by "OK Calc" and "OK Test": ending the saved selection, bringing Form2 back
 * after a check that did not complete, and setting the optional timber size note.
 */
#include "custom/ok_checks.h"

namespace kelvorin::custom {

void EndSavedSelection(state::App& app) { app.selection.saved_selection_flag = false; }

void KeepAWindow(state::App& app)
{
    const forms::Form* report = app.forms().Find("Form5");
    // The report counts as on screen only when it exists, is loaded and is visible. Otherwise
    // Form2 is shown if it is hidden.
    if (report != nullptr && report->Loaded() && report->Visible()) return;
    forms::Form& form2 = app.form("Form2");
    if (!form2.Visible()) form2.Show();
}

void SetMoreSizesNote(forms::Form& form2, const std::string& note)
{
    if (forms::Control* label = form2.Find("Moresizes")) label->SetCaption(note);
}

}  // namespace kelvorin::custom
