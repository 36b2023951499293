// The commands of the criteria form's menu bar.

#include "criteria/criteria_reading.h"
#include "criteria/form1_events.h"
#include "files/criteria_file_menus.h"
#include "notch/notch_tool_form.h"
#include "numbers/number_reading.h"
#include "numbers/rounding.h"
#include "platform/message.h"
#include "shell/exit_question.h"
#include "shell/file_manager.h"
#include "shell/help_form.h"
#include "shell/report_notes.h"
#include "shell/restart_defaults.h"

namespace kelvorin::criteria {
namespace {

constexpr const char* kSaveWorkReminder =
    "Starting a new beam calculation removes the current beam data from memory.\r\r"
    "  DO YOU NEED TO SAVE YOUR WORK BEFORE IT IS ERASED?";

void OnClick(forms::Form& form, const char* item, std::function<void()> command)
{
    form.Ctl(item).on_click = [command = std::move(command)](forms::Control&) { command(); };
}

void ShowDefaultSettings(state::App& app)
{
    // The default settings form may not be part of the program yet.
    if (app.forms().Find("Form13") != nullptr) app.form("Form13").Show();
}

// "&New": Yes keeps the beam so that the user can save it first (only the
// selection status and the load-and-print state are cleared); No restarts
// the criteria form with its defaults, the notes kept on request.
void NewBeam(state::App& app, forms::Form& form)
{
    app.session.load_and_print_flag = 0;
    app.session.report_shown_flag = 0;
    app.selection.selection_status_text.clear();
    app.loads.saved_inc_uniform_load = 0;
    app.loads.saved_increasing_load = 0;
    form.Ctl("IncCalcButton").SetEnabled(true);
    // Yes keeps a hips-and-valleys beam whose panel loads were just cleared:
    // "OK Calculate" waits for the panel's "OK" to size them again.
    form.Ctl("CmdOK").SetEnabled(!IsOn(form, "IncButton"));
    form.Ctl("Command3D25").SetForeColor(forms::kBlack);
    app.session.new_beam_declined_flag = 0;

    const platform::MsgAnswer answer = app.platform().ShowMessage(kSaveWorkReminder, platform::MsgIcon::Question,
                                                                  platform::MsgButtons::YesNo,
                                                                  {.title = "SAVE YOUR WORK REMINDER"});
    if (answer == platform::MsgAnswer::Yes) {
        app.session.new_beam_declined_flag = -1;
        return;
    }
    app.session.new_beam_declined_flag = 0;
    shell::AskToRetainNotes(app, shell::kRetainNotesForBeam);
    shell::NewDefault(app);
}

// " Add Notes": the uniform and partial loads as they stand become the
// typed loads that a return to the criteria form writes back.
void AddNotes(state::App& app, forms::Form& form)
{
    app.loads.saved_uniform_load = numbers::ToSingle(numbers::ReadNumber(form.Ctl("UNIF").Text()));
    for (std::int16_t i = 0; i < 5; ++i) {
        app.loads.saved_partial_loads[static_cast<std::size_t>(i)] =
            numbers::ToSingle(numbers::ReadNumber(form.Ctl("PAR", i).Text()));
    }
    app.form("Form21").Show();
}

}  // namespace

void InstallForm1Menus(state::App& app, forms::Form& form)
{
    OnClick(form, "MnuNew", [&app, &form] { NewBeam(app, form); });
    OnClick(form, "FileManager", [&app] { shell::LaunchFileManager(app); });
    OnClick(form, "MnuExit", [&app] { shell::ConfirmExit(app); });
    OnClick(form, "MnuCalculator", [&app] { app.form("Form25").Show(); });
    OnClick(form, "NoteButton", [&app, &form] { AddNotes(app, form); });
    OnClick(form, "mnudefaultSet", [&app] { ShowDefaultSettings(app); });
    OnClick(form, "MnuColDesign", [&app, &form] {
        app.form("Form18").Show();
        form.Hide();
    });
    OnClick(form, "MnuNotches", [&app] { notch::ShowNotchTool(app); });
    OnClick(form, "MnuHelp", [&app, &form] { shell::OpenHelp(app, form); });
    OnClick(form, "MnuexitKV", [&app] { shell::ConfirmExit(app); });
    files::InstallCriteriaFileMenus(app, form);
}

}  // namespace kelvorin::criteria
