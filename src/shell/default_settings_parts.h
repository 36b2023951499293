#pragma once
// The pieces of the default settings form Form13, each in its own file.

#include <array>
#include <functional>
#include <string>

#include "criteria/material_group.h"
#include "forms/form.h"
#include "platform/message.h"
#include "state/app.h"

namespace kelvorin::shell {

// An NDS edition option of the form and the flag it sets.
struct EditionOption {
    const char* name;
    state::Nds edition;
};
inline constexpr std::array<EditionOption, 7> kEditionOptions{{
    {"OptionNDS97", state::Nds::E1997},
    {"OptionNDS91", state::Nds::E2001},
    {"OptionNDS05", state::Nds::E2005},
    {"OptionNDS12", state::Nds::E2012},
    {"OptionNDS15", state::Nds::E2015},
    {"OptionNDS18", state::Nds::E2018},
    {"OptionNDS24", state::Nds::E2024},
}};
const char* EditionOptionName(state::Nds edition);

// Creates the controls with their design contents.
void DesignDefaultSettingsControls(forms::Form& form);
// The click, change and focus rules of the controls.
void InstallDefaultSettingsRules(state::App& app, forms::Form& form);
void LoadDefaultSettings(state::App& app, forms::Form& form);
void ActivateDefaultSettings(forms::Form& form);
// "Save as Defaults (keep changes)".
void SaveDefaultSettings(state::App& app, forms::Form& form);

// Runs a step under an error trap: an error shows the message and ends the
// step; the program's end passes through.
void RunTrapped(state::App& app, const std::function<void()>& step, const std::string& errorText,
                platform::MsgIcon errorIcon);

}  // namespace kelvorin::shell
