#pragma once
// The help form Form12 and the help return: a calling form shows the help
// form, leaves (hides, or the start-up form unloads) and records its name;
// "E&xit Help" shows the recorded form again and unloads the help form.

#include "forms/form.h"
#include "shell/help_manual.h"
#include "state/app.h"

namespace kelvorin::shell {

void DesignForm12(state::App& app, forms::Form& form);

// How the calling form leaves while the help form is open.
enum class CallerLeaves { Hide, Unload };

// Opens the help form for the caller, in the order every caller keeps:
// show the help form, hide or unload the caller, record the caller's name.
void OpenHelp(state::App& app, forms::Form& caller, CallerLeaves leaves = CallerLeaves::Hide);

// A topic label's click or its "&Contents" item: the topic's text in the
// help form's text box, or for the load entry diagram topic that diagram.
void ChooseHelpTopic(state::App& app, const ManualTopic& topic);

// Shows the licence agreement (manual entries 45 to 54) in the help form.
void ShowLicenceTopic(state::App& app);

// "&Back to Contents Table": hides the topic; its text stays.
void BackToHelpContents(state::App& app);

// "&Print Screen": prints the help form as it is shown, or tells the user
// it could not.
void PrintHelpScreen(state::App& app);

// "E&xit Help": shows the first of the known callers whose name matches
// the recorded one, then unloads the help form whether or not one matched.
// A caller that is no longer loaded (but the start-up form, which unloads
// itself to open help) gives way to the criteria form.
void HelpReturn(state::App& app);

}  // namespace kelvorin::shell
