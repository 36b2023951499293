#include "criteria/form1_design.h"
#include "records/report_header_form.h"
#include "shell/about_form.h"
#include "shell/busy_form.h"
#include "shell/default_settings_form.h"
#include "shell/help_form.h"
#include "shell/startup_form.h"
#include "state/app.h"

namespace kelvorin::state {
namespace {

template <typename Design>
void Add(App& app, const char* name, Design design)
{
    app.forms().Register(name, [&app, design](forms::Form& form) { design(app, form); });
}

}  // namespace

void RegisterForms(App& app)
{
    Add(app, "Form1", criteria::DesignForm1);
    Add(app, "Form4", shell::DesignForm4);
    Add(app, "Form7", records::DesignForm7);
    Add(app, "Form8", shell::DesignForm8);
    Add(app, "Form12", shell::DesignForm12);
    Add(app, "Form13", shell::DesignForm13);
    Add(app, "Form15", shell::DesignForm15);
}

}  // namespace kelvorin::state
