#pragma once
// The custom values form Form2 ("Custom Values Form 2"): the SCL frame and
// the custom breadth group frame in one place at the top, the "Values" and
// "Beam Size" frames below them and the moment and reactions at the
// bottom; its menus (custom_values_menus.h), file controls
// (custom_values_file_controls.h), information buttons
// (custom_values_notes.h), commands (custom_values_commands.h) and its
// load and showing (custom_values_showing.h).

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void DesignForm2(state::App& app, forms::Form& form);

}  // namespace kelvorin::custom
