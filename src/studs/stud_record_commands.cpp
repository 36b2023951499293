#include "studs/stud_record_commands.h"

#include "records/record_dispatch.h"
#include "shell/exit_question.h"
#include "shell/form_centring.h"
#include "studs/stud_record_fill.h"

namespace kelvorin::studs {
namespace {

// The report header form prints the stud record and stays over it.
void Print(state::App& app)
{
    records::HandOverRecord(app, state::RecordKind::Stud);
    app.form("Form7").Show();
}

// Back to the stud panel, asking nothing; the next "Report" starts afresh.
void Leave(state::App& app, forms::Form& record)
{
    app.form("Form18").Show();
    record.Hide();
    record.Unload();
}

}  // namespace

void WireStudRecordCommands(state::App& app, forms::Form& form)
{
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form&) { RebuildStudRecord(app); };
    shell::InstallCloseRule(app, form);
    auto click = [&form](const char* name, auto action) {
        form.Ctl(name).on_click = [action](forms::Control&) { action(); };
    };
    click("CmdPrint", [&app] { Print(app); });
    click("MnuPrint", [&app] { Print(app); });
    click("MnuBack", [&app, &form] { Leave(app, form); });
    click("MnuExit", [&app, &form] { Leave(app, form); });
}

}  // namespace kelvorin::studs
