// Importing a reaction of the current beam into the column's load: the
// "Import" button toggles the frame, its "OK" writes R1 or R2, once or
// doubled, as a whole number and copies the beam's duration of load.

#include "columns/column_criteria_commands.h"
#include "numbers/number_format.h"
#include "shell/error_trap.h"

namespace kelvorin::columns {
namespace {

void ToggleImportFrame(forms::Form& form)
{
    forms::Control& frame = form.Ctl("ImportReaction");
    if (frame.Visible()) {
        frame.SetVisible(false);
        return;
    }
    frame.SetVisible(true);
    form.SetDefaultButton(&form.Ctl("CmdImportOK"));
}

// R1 alone shows 0 as "0"; the other three show it as an empty box.
void SetImportedReaction(state::App& app, forms::Form& form)
{
    const bool doubled = form.Ctl("DblReaction").Value() != 0;
    const double factor = doubled ? 2.0 : 1.0;
    if (form.Ctl("OptionR1").Value() != 0) {
        form.Ctl("cReacText").SetText(numbers::FormatNumber(factor * app.analysis.r1, doubled ? "####" : "###0"));
    } else if (form.Ctl("OptionR2").Value() != 0) {
        form.Ctl("cReacText").SetText(numbers::FormatNumber(factor * app.analysis.r2, "####"));
    }
}

void ImportReaction(state::App& app, forms::Form& form)
{
    const bool imported = shell::RunTrappedStep(app, "Error importing from data record", [&] {
        if (!(app.analysis.v > 0)) {
            app.platform().ShowMessage("Cannot import reaction. Data Record is empty.");
        } else {
            SetImportedReaction(app, form);
            form.Ctl("cDurText").SetText(app.form("Form1").Ctl("Dur").Text());
        }
    });
    (void)imported;
    form.Ctl("ImportReaction").SetVisible(false);
}

}  // namespace

void InstallReactionImport(state::App& app, forms::Form& form)
{
    form.Ctl("ImportButton").on_click = [&form](forms::Control&) { ToggleImportFrame(form); };
    form.Ctl("CmdImportCancel").on_click = [&form](forms::Control&) {
        form.Ctl("ImportReaction").SetVisible(false);
    };
    form.Ctl("CmdImportOK").on_click = [&app, &form](forms::Control&) { ImportReaction(app, form); };
}

}  // namespace kelvorin::columns
