#pragma once
// The figures a test report or beam data record shows, checked against a
// fresh program: the same member tested on the beam it was made for (the
// criteria form's boxes as they stood when "OK Calculate" last accepted
// them, typed afresh, "OK Calculate", the member typed on the selection
// form, "OK Test", "OK  Select Member") gives the same span, reactions,
// maximum moment, required section and deflections to their shown digits.
// A record loaded from a file is checked against that file loaded in a
// fresh program instead.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "state/app.h"
#include "walks/walk_script.h"

namespace kelvorin::testing {

// One box, list, option, check box or button caption of the criteria form.
struct BoxState {
    std::string name;
    std::int16_t index = -1;
    forms::ControlKind kind = forms::ControlKind::TextBox;
    std::string text;
    std::int16_t value = 0;
    std::int16_t list_index = -1;
    bool usable = false;
};

// The beam an "OK Calculate" accepted: the criteria form as it stood before
// the action that accepted it, the edition in force (or that none was),
// and the answers that action took. Unknown when the action loaded the
// criteria from a file.
struct AcceptedBeam {
    std::vector<BoxState> boxes;
    std::string edition;
    std::vector<Step> answers;
    bool known = true;
    bool edition_in_force = true;
};

std::vector<BoxState> BoxesOf(forms::Form& form1);

// The compared labels a form shows, by name with their captions; nothing
// while the form is not on screen.
using Figures = std::vector<std::pair<std::string, std::string>>;
std::optional<Figures> ShownFigures(state::App& app, const char* form);
std::string Fingerprint(const Figures& figures);
// The member a report's or record's figures name ("2x 14  HF #1").
std::string MemberOf(const Figures& figures);

// What a fresh program shows, or why it could not show it.
struct FreshFigures {
    std::optional<Figures> report;
    std::optional<Figures> record;
    std::string not_reproduced;
    std::vector<Step> steps;  // what the fresh program was given
    // A hips-and-valleys panel that wrote another uniform load than the
    // user's panel did (it sized it on another span).
    bool panel_loads_differ = false;
};
FreshFigures FreshCalculated(const AcceptedBeam& beam, const std::string& member);
FreshFigures FreshLoaded(const std::string& name, const std::string& bytes);

// One line per figure that differs: what is shown against what the fresh
// program shows; empty when they agree.
std::string Differences(const Figures& shown, const Figures& fresh);

}  // namespace kelvorin::testing
