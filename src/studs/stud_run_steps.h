#pragma once
// Recording what a stud check run asks of the panel.

#include <string>

#include "studs/stud_calculation.h"

namespace kelvorin::studs {

inline void Say(StudCheckRun& run, std::string text)
{
    run.panel.push_back({StudPanelStep::Kind::Message, {}, std::move(text)});
}

inline void SetBoxText(StudCheckRun& run, std::string box, std::string text)
{
    run.panel.push_back({StudPanelStep::Kind::SetText, std::move(box), std::move(text)});
}

inline void Untick(StudCheckRun& run, std::string box)
{
    run.panel.push_back({StudPanelStep::Kind::Untick, std::move(box), {}});
}

// The run ends refused: its message, then the focus to the box, if any.
inline void Refuse(StudCheckRun& run, std::string message, std::string focus_box = {})
{
    Say(run, message);
    if (!focus_box.empty()) run.panel.push_back({StudPanelStep::Kind::Focus, focus_box, {}});
    run.outcome = {StudCheckEnd::Refused, std::move(message), std::move(focus_box)};
}

}  // namespace kelvorin::studs
