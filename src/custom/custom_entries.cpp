#include "custom/custom_entries.h"

#include "custom/breadth_groups.h"
#include "custom/lumber_check_boxes.h"
#include "custom/size_buttons.h"
#include "custom/value_box_rules.h"

namespace kelvorin::custom {
namespace {

// Placeholder until the form's design adds these controls; the lead removes it.
void AddMissingDesignControls(forms::Form& f) { float left = 120; for (auto [kind, name] : {std::pair{forms::ControlKind::TextBox, "Text8"}, {forms::ControlKind::Label, "NDSlabel"}, {forms::ControlKind::Label, "Moresizes"}, {forms::ControlKind::Button, "SSCommand1"}}) if (!f.Has(name)) f.AddPlaced(kind, name, "", {left += 700, 6600, 600, 225}, nullptr); }

}  // namespace

void InstallCustomEntries(state::App& app, forms::Form& form2)
{
    AddMissingDesignControls(form2);
    InstallValueBoxRules(app, form2);
    InstallLumberCheckBoxes(app, form2);
    InstallBreadthGroups(app, form2);
    InstallSizeButtons(app, form2);
}

}  // namespace kelvorin::custom
