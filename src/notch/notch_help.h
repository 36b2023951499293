#pragma once
// The tool's help: one message per help button (title "Tessivane") and the
// "&Help" menu's procedure (title "Tessivane Help").

#include <span>
#include <string>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::notch {

struct HelpButtonText {
    const char* button;
    std::string message;  // lines broken by carriage returns alone
};

// The thirteen help buttons in the order they stand on the form.
std::span<const HelpButtonText> NotchHelpButtons();
std::string NotchToolHelpText();

// Wires the help buttons and "&Help".
void WireNotchHelp(state::App& app, forms::Form& form);

}  // namespace kelvorin::notch
