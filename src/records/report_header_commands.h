#pragma once
// The report header form's activation, its back and close commands, the
// notes and clear buttons and its information boxes.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::records {

void WireReportHeaderCommands(state::App& app, forms::Form& form);

// The activation: printout font, date and, when a record was handed over
// since the last one, the header boxes.
void ActivateReportHeader(state::App& app);

// The printout font as the printer knows it: "Arial" when the name is
// empty or the printer does not offer it (exact comparison).
std::string SettlePrintFont(state::App& app);

}  // namespace kelvorin::records
