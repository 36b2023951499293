#pragma once
// The steel selection form's two help buttons: the list's ("Lc and Lu
// lengths") and the entry's (how a size is typed).

#include <string>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::steel {

std::string CandidateListHelpText();
std::string SizeEntryHelpText();

// Wires Command3D1 (the list) and Command3D2 (the entry).
void InstallSelectionHelp(state::App& app, forms::Form& form);

}  // namespace kelvorin::steel
