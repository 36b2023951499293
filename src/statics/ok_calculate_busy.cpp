/*
 * Drives the busy form by name: each call fetches it again from the app, and the form is repainted
 * after every change.
 */
#include "statics/ok_calculate_busy.h"

namespace kelvorin::statics {
namespace {

constexpr const char* kBusyForm = "Form4";

}  // namespace

void ShowBusyForm(state::App& app)
{
    forms::Form& busy = app.form(kBusyForm);
    busy.Show();
    busy.Refresh();
}

void SetBusyProgress(state::App& app, int percent)
{
    forms::Form& busy = app.form(kBusyForm);
    busy.Ctl("Pan").SetFloodPercent(static_cast<std::int16_t>(percent));
    busy.Refresh();
}

void HideBusyForm(state::App& app)
{
    // Hiding runs on every exit of the calculation, even one before the form was shown, so a form
    // never loaded is skipped.
    if (!app.forms().IsLoaded(kBusyForm)) return;
    forms::Form& busy = app.form(kBusyForm);
    busy.Hide();
    busy.Ctl("Pan").SetFloodPercent(0);
}

}  // namespace kelvorin::statics
