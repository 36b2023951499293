#include "studs/stud_panel.h"

namespace kelvorin::studs {

void WireStudPanel(state::App& app, forms::Form& form)
{
    (void)app;
    (void)form;
}

void WindStudSpeciesSetup(state::App& app)
{
    (void)app;
}

void ShowStudPanel(state::App& app)
{
    app.form("Form18").Ctl("WindFrame").SetVisible(true);
}

}  // namespace kelvorin::studs
