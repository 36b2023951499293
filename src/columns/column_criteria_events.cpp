// Form18's load, activation and close box.

#include "columns/column_criteria_commands.h"
#include "columns/column_criteria_form.h"
#include "columns/column_option_choice.h"
#include "columns/column_values.h"
#include "shell/error_trap.h"
#include "shell/exit_question.h"
#include "shell/form_centring.h"

namespace kelvorin::columns {
namespace {

// The text put into the hidden SteelInfoLabel each time Form18 is activated.
constexpr const char* kSteelInfo =
    "All steel column selections are symetrical in plane D1 and D2.  Your column choices will be either round or "
    "square.   The round columns have a design value Fy of 36 and square columns have an Fy of 46.  Kelvorin will "
    "make Fy adjustments automatically, there is no need to edit the Fy or E values.  Wet use and Duration of load "
    "modifiers do not apply.  The K (Ke), 'buckling mode' default is 1.00.";

// The steps of the load in their order; a failing step ends the load.
void LoadForm18(state::App& app, forms::Form& form)
{
    // Centring, the wood caption and the incised box come first; the column type options are then
    // set so that only Solid Sawn 6x+ is enabled before it is chosen.
    shell::CenterFormOnScreen(app, form);
    form.SetCaption(WoodColumnCaption(app));
    form.Ctl("ColIncised").SetVisible(true);
    form.Ctl("ColIncised").SetValue(static_cast<std::int16_t>(0));
    // The project title is copied from Form1's Proj box each time the form loads.
    form.Ctl("ColumnProj").SetText(app.form("Form1").Ctl("Proj").Text());
    form.Ctl("CNailedButton").SetEnabled(false);
    form.Ctl("CBoltedButton").SetEnabled(false);
    form.Ctl("cSolid4xbutton").SetEnabled(false);
    form.Ctl("CSolidButton").SetEnabled(true);
    // Selected from code so that their handlers run, as a user's choice would.
    ChooseOption(form.Ctl("CSolidButton"));
    ChooseOption(form.Ctl("TimberButton"));
    // Column values load last, after the option handlers have run.
    LoadColumnValues(app, form);
}

void ActivateForm18(state::App& app, forms::Form& form)
{
    shell::CenterFormOnScreen(app, form);
    // Runs on every activation, so the stud report button is disabled again each time the form is
    // activated.
    form.Ctl("StudReportbutton").SetEnabled(false);
    form.Ctl("ImportButton").SetVisible(app.analysis.v > 0);
    form.Ctl("SteelInfoLabel").SetCaption(kSteelInfo);
}

}  // namespace

void InstallColumnFormEvents(state::App& app, forms::Form& form)
{
    form.on_load = [&app](forms::Form& self) {
        // Load errors are caught under this label by RunTrappedStep; activation has no such trap.
        shell::RunTrappedStep(app, "Error in column form 18 load", [&] { LoadForm18(app, self); });
    };
    form.on_activate = [&app](forms::Form& self) { ActivateForm18(app, self); };
    shell::InstallCloseRule(app, form);
}

}  // namespace kelvorin::columns
