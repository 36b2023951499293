#pragma once
// Form28, the data record of a wind-loaded stud, and the panel's "Report".

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::studs {

void DesignForm28(state::App& app, forms::Form& form);

// Wires StudReportbutton of Form18.
void WireStudReport(state::App& app, forms::Form& form);

}  // namespace kelvorin::studs
