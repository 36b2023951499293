#include "shell/exit_question.h"

#include "platform/message.h"

namespace kelvorin::shell {

std::string ExitQuestionText(const std::optional<numbers::CalendarTime>& sessionStart,
                             const numbers::CalendarTime& now)
{
    // The start is a time of day; a start at exactly midnight is the zero
    // time and counts as no session, as an empty start does.
    if (!sessionStart || numbers::SecondsOfDay(*sessionStart) == 0) return "Do you wish to exit Kelvorin?";
    const int elapsed =
        numbers::ElapsedSecondsOfDay(numbers::SecondsOfDay(*sessionStart), numbers::SecondsOfDay(now));
    return "  Do you wish to exit Kelvorin?\r\rSession length was " + numbers::FormatDuration(elapsed, "hh:mm") +
           " minutes.";
}

void ConfirmExit(state::App& app)
{
    const platform::MsgAnswer answer =
        app.platform().ShowMessage(ExitQuestionText(app.session.session_start, app.platform().Now()),
                                   platform::MsgIcon::Question, platform::MsgButtons::OkCancel);
    if (answer == platform::MsgAnswer::Ok) app.forms().End();
}

void InstallCloseRule(state::App& app, forms::Form& form)
{
    form.on_query_unload = [&app](forms::Form&, std::int16_t& cancel, forms::UnloadMode mode) {
        if (mode != forms::UnloadMode::UserClose) return;
        ConfirmExit(app);  // does not return on OK
        cancel = 1;
    };
}

}  // namespace kelvorin::shell
