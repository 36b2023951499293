#pragma once
// The one exit question of the program, and the close rule of the main
// forms that asks it when the user closes their window.

#include <optional>
#include <string>

#include "forms/form.h"
#include "numbers/calendar_time.h"
#include "state/app.h"

namespace kelvorin::shell {

// The question's text: the short one without a session, else with the
// session length "hh:mm" (a session that passed midnight counts a day more).
std::string ExitQuestionText(const std::optional<numbers::CalendarTime>& sessionStart,
                             const numbers::CalendarTime& now);

// Asks whether to exit. OK ends the program at once (no form is asked,
// nothing is saved); Cancel returns to the caller.
void ConfirmExit(state::App& app);

// Makes a user's close of the form (close box, system menu) ask ConfirmExit
// and keep the form on Cancel; the program's own unloads pass unasked.
void InstallCloseRule(state::App& app, forms::Form& form);

}  // namespace kelvorin::shell
