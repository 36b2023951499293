/*
 * Builds the form's menu bar and routes its commands. Back and the criteria item share
 * BackToCriteria, and the file manager, exit and help go to the shell. The load and save items get
 * their handlers from the file controls.
 */
#include "custom/custom_values_menus.h"

#include "shell/exit_question.h"
#include "shell/file_manager.h"
#include "shell/help_form.h"

namespace kelvorin::custom {

using forms::Shortcut;

void BackToCriteria(state::App& app)
{
    forms::Form& form2 = app.form("Form2");
    // The message line is emptied before the form hides, so the form is hidden with a blank
    // message line.
    form2.Ctl("Label16").SetCaption("");
    app.form("Form1").Show();
    form2.Hide();
}

void DesignForm2Menus(state::App& app, forms::Form& form2)
{
    form2.AddMenu("backmnu", "<- &Back").on_click = [&app](forms::Control&) { BackToCriteria(app); };
    forms::Control& file = form2.AddMenu("MnuFile", "&File");
    form2.AddMenu("MnuSaveCustom", "&Save Values...", &file, Shortcut::Ctrl('S'));
    form2.AddMenu("MnuLoadCustom", "&Load Values...", &file, Shortcut::Ctrl('L'));
    form2.AddMenu("FileManager", "File &Manager...", &file, Shortcut::Ctrl('M')).on_click =
        [&app](forms::Control&) { shell::LaunchFileManager(app); };
    form2.AddMenu("aline", "-", &file);
    form2.AddMenu("MnuExit", "E&xit", &file).on_click = [&app](forms::Control&) { shell::ConfirmExit(app); };
    forms::Control& go = form2.AddMenu("MnuGoto", "&Goto");
    form2.AddMenu("MnuCriteria", "Criteria Form&1", &go, Shortcut::F(1)).on_click =
        [&app](forms::Control&) { BackToCriteria(app); };
    form2.AddMenu("MnuHelp", "&Help").on_click = [&app, &form2](forms::Control&) { shell::OpenHelp(app, form2); };
    shell::InstallCloseRule(app, form2);
}

}  // namespace kelvorin::custom
