#pragma once
// "OK Calculate" on the criteria form: the criteria checked, the loads
// adjusted, the statics of the beam computed under the busy form, and the
// beam handed to the next form of its material group. "Load and Print..."
// runs the same calculation after it has loaded a criteria file.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::statics {

// The whole calculation with its error trap. Whichever way it ends (a
// refusal, No to a question, a fault, the hand-off) the criteria form's
// boxes reset the member selection again and the busy form is gone.
void RunOkCalculate(state::App& app);

// Wires Form1.CmdOK to the calculation.
void InstallOkCalculate(state::App& app, forms::Form& form1);

}  // namespace kelvorin::statics
