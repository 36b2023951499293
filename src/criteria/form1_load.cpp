// The criteria form's load: its lists, then the program defaults.

#include <array>

#include "criteria/form1_events.h"
#include "criteria/material_group.h"
#include "platform/message.h"
#include "shell/defaults_reading.h"

namespace kelvorin::criteria {
namespace {

constexpr std::array<const char*, 11> kDepths = {"All", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20"};

void FillList(forms::Control& list, auto items)
{
    for (const char* item : items) list.AddItem(item);
}

// The defaults file could not be read: the load ends here.
void LoadFailed(state::App& app, forms::Form& form)
{
    if (form.Ctl("group", kSclGroup).Value() != 0) {
        form.Ctl("INGRADE").SetValue(std::int16_t{0});
        return;
    }
    app.platform().ShowMessage("Error loading Form 1", platform::MsgIcon::Exclamation);
}

}  // namespace

void LoadForm1(state::App& app, forms::Form& form)
{
    form.Ctl("Pitchtext").SetEnabled(false);
    form.Ctl("FramePSF").SetVisible(false);
    // The next press of the deflection-limit button gives 480 and 240.
    app.session.deflection_limit_step = 2;

    forms::Control& group = form.Ctl("Combo1");
    FillList(group, kGroupListItems);
    group.SetListIndex(0);  // runs the list's click rule

    forms::Control& depth = form.Ctl("DepCombo");
    FillList(depth, kDepths);
    depth.SetListIndex(0);

    if (shell::ReadProgramDefaults(app) == shell::DefaultsReadOutcome::ReadFailed) LoadFailed(app, form);
    // The caption is set by the activation that follows.
}

}  // namespace kelvorin::criteria
