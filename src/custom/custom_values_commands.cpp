#include "custom/custom_values_commands.h"

namespace kelvorin::custom {

void InstallCustomValuesCommands(state::App& app, forms::Form& form2)
{
    // A new species and grade name asks for a test: "OK Test" becomes the
    // default button.
    form2.Ctl("Text5").on_change = [&form2](forms::Control&) {
        form2.Ctl("Label16").SetCaption("");
        form2.SetDefaultButton(&form2.Ctl("CmdTest"));
    };
    InstallOkCommands(app, form2);
}

void InstallOkCommands(state::App& app, forms::Form& form2, OkChecks checks)
{
    form2.Ctl("CmdEnterValues").on_click = [&app, checks](forms::Control&) { EnterCustomValues(app, checks); };
    form2.Ctl("CmdTest").on_click = [&app, checks](forms::Control&) { TestCustomSize(app, checks); };
}

}  // namespace kelvorin::custom
