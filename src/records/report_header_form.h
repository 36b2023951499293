#pragma once
// The report header form Form7: the heading, project, description, ID,
// date and initials of the data record in hand, which it prints, saves
// and hands to the report notes and printout font forms.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

void DesignForm7(state::App& app, forms::Form& form);

}  // namespace kelvorin::records
