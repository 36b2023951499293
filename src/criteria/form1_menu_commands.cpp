// The commands of the criteria form's menu bar.

#include "criteria/form1_events.h"
#include "shell/exit_question.h"
#include "shell/file_manager.h"
#include "shell/help_form.h"

namespace kelvorin::criteria {
namespace {

// Shift state of a key with Ctrl held.
constexpr std::int16_t kCtrlMask = 2;
constexpr std::int16_t kKeyM = 'M';

void OnClick(forms::Form& form, const char* item, std::function<void()> command)
{
    form.Ctl(item).on_click = [command = std::move(command)](forms::Control&) { command(); };
}

void ShowDefaultSettings(state::App& app)
{
    // The default settings form may not be part of the program yet.
    if (app.forms().Find("Form13") != nullptr) app.form("Form13").Show();
}

// Runs a menu item as its shortcut does: only while it can be chosen.
bool Choose(forms::Control& item)
{
    if (!item.Visible() || !item.Enabled()) return false;
    item.RaiseClick();
    return true;
}

}  // namespace

void InstallForm1Menus(state::App& app, forms::Form& form)
{
    OnClick(form, "FileManager", [&app] { shell::LaunchFileManager(app); });
    OnClick(form, "MnuExit", [&app] { shell::ConfirmExit(app); });
    OnClick(form, "mnudefaultSet", [&app] { ShowDefaultSettings(app); });
    OnClick(form, "MnuHelp", [&app, &form] { shell::OpenHelp(app, form); });
    OnClick(form, "MnuexitKV", [&app] { shell::ConfirmExit(app); });

    form.SetKeyPreview(true);
    form.on_key_down = [](forms::Form& self, std::int16_t& keyCode, std::int16_t shift) {
        if (keyCode == forms::keys::kF4 && shift == 0) {
            if (Choose(self.Ctl("MnuDataRecord"))) keyCode = 0;
        } else if (keyCode == kKeyM && shift == kCtrlMask) {
            if (Choose(self.Ctl("FileManager"))) keyCode = 0;
        }
    };
}

}  // namespace kelvorin::criteria
