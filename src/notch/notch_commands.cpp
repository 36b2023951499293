/*
 * Connects the notch tool's menu items, buttons, activation and close to the app. Exit, Back and
 * the close box ask the same question and, when confirmed, end in LeaveNotchTool, which unloads
 * the two helper forms and shows Form1. New asks its own question and reloads the tool form.
 */
#include "notch/notch_commands.h"

#include "files/tessivane_file.h"
#include "notch/notch_tool_form.h"
#include "platform/message.h"
#include "shell/form_centring.h"

namespace kelvorin::notch {
namespace {

constexpr const char* kExitQuestion = "Do you wish to exit Notches?";
constexpr const char* kNewQuestion = "Do you wish to CLEAR this calc and start a NEW Tessivane?";

// True only for an Ok answer; any other answer counts as no.
bool Confirmed(state::App& app, const char* question, const char* title)
{
    return app.platform().ShowMessage(question, platform::MsgIcon::Question, platform::MsgButtons::OkCancel,
                                      {.title = title}) == platform::MsgAnswer::Ok;
}

void OnClick(forms::Form& form, const char* name, std::function<void()> command)
{
    // The command is moved into the handler, so each control keeps its own copy; the clicked
    // control is ignored.
    form.Ctl(name).on_click = [command = std::move(command)](forms::Control&) { command(); };
}

// "&New Notch": the form unloaded and loaded again from its design; the
// notch values, and with them the member type, are kept.
void NewNotch(state::App& app, forms::Form& form)
{
    if (!Confirmed(app, kNewQuestion, "Tessivane")) return;
    // Unload comes before Show so the form is loaded anew; DateTV is then set on the reloaded
    // controls.
    form.Unload();
    form.Show();
    form.Ctl("DateTV").SetText(TodayText(app));
}

void ExitNotches(state::App& app, forms::Form& form)
{
    if (!Confirmed(app, kExitQuestion, "Tessivane")) return;
    // The tool form is unloaded before the helpers, and Form1 is shown last.
    form.Unload();
    LeaveNotchTool(app);
}

// The user's close asks; an unload by the program or the system does not.
void QueryClose(state::App& app, std::int16_t& cancel, forms::UnloadMode mode)
{
    if (mode != forms::UnloadMode::UserClose) return;
    if (!Confirmed(app, kExitQuestion, platform::kMessageTitle)) {
        // Setting cancel to 1 keeps the form loaded and skips LeaveNotchTool.
        cancel = 1;
        return;
    }
    // The tool itself unloads when this question returns.
    LeaveNotchTool(app);
}

}  // namespace

void LeaveNotchTool(state::App& app)
{
    // UnloadIfLoaded is used because either helper may never have been opened.
    app.forms().UnloadIfLoaded("TessivanePrintForm");
    app.forms().UnloadIfLoaded("StdSizesForm");
    app.form("Form1").Show();
}

void WireNotchCommands(state::App& app, forms::Form& form)
{
    OnClick(form, "MnuNew", [&app, &form] { NewNotch(app, form); });
    OnClick(form, "MnuBack", [&app, &form] { ExitNotches(app, form); });
    OnClick(form, "MnuExit", [&app, &form] { ExitNotches(app, form); });
    OnClick(form, "MnuSave", [&app] { files::SaveTessivaneRecord(app); });
    OnClick(form, "MnuLoad", [&app] { files::LoadTessivaneRecord(app); });
    OnClick(form, "StdSizeCmd", [&app] { app.form("StdSizesForm").Show(); });
    // The tool is centred again on each activation, not only when first shown.
    form.on_activate = [&app](forms::Form& tool) { shell::CenterFormOnScreen(app, tool); };
    form.on_query_unload = [&app](forms::Form&, std::int16_t& cancel, forms::UnloadMode mode) {
        QueryClose(app, cancel, mode);
    };
}

}  // namespace kelvorin::notch
