#include "shell/start_program.h"

namespace kelvorin::shell {

void StartProgram(state::App& app)
{
    app.forms().Run([&app] { app.form("Form8").Show(); });
}

}  // namespace kelvorin::shell
