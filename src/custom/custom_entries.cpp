/*
 * Installs the custom values form's entry handlers in one call: value box rules, lumber kinds,
 * breadth groups, then size buttons.
 */
#include "custom/custom_entries.h"

#include "custom/breadth_groups.h"
#include "custom/lumber_check_boxes.h"
#include "custom/size_buttons.h"
#include "custom/value_box_rules.h"

namespace kelvorin::custom {

void InstallCustomEntries(state::App& app, forms::Form& form2)
{
    InstallValueBoxRules(app, form2);
    InstallLumberCheckBoxes(app, form2);
    InstallBreadthGroups(app, form2);
    InstallSizeButtons(app, form2);
}

}  // namespace kelvorin::custom
