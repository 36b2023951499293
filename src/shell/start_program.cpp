/*
 * Shows Form8 through app.forms().Run, under Form8's Load event name.
 */
#include "shell/start_program.h"

namespace kelvorin::shell {

void StartProgram(state::App& app)
{
    app.forms().Run(forms::EventName{"Form8", "Form", "Load"}, [&app] { app.form("Form8").Show(); });
}

}  // namespace kelvorin::shell
