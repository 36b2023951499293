#pragma once
// A fresh application on the scripted platform for one fuzz input: the
// input becomes the file the user chooses, every message box is answered
// as a closed box, and the whole-or-nothing rule is checked: a load that
// did not complete leaves every touched form and shared variable as it
// was.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "files/record_kind.h"
#include "platform/scripted_platform.h"
#include "state/app.h"

namespace kelvorin::fuzz {

using Snapshot = std::map<std::pair<std::string, std::int16_t>, std::tuple<std::string, std::int16_t, std::int16_t, bool, bool>>;

inline Snapshot Take(forms::Form& form)
{
    Snapshot s;
    for (forms::Control* c : form.Controls())
        s[{c->Name(), c->Index()}] = {c->Text(), c->Value(), c->ListIndex(), c->Visible(), c->Enabled()};
    return s;
}

inline std::string Shared(state::App& app)
{
    std::string s;
    for (const std::string& line : app.notes.note_lines) s += line + "|";
    const auto& sel = app.selection;
    s += sel.selected_member_text + "|" + sel.selection_status_text + "|" + sel.saved_selection_date + "|";
    for (state::Nds e : state::kAllNds) s += std::to_string(app.nds.Flag(e)) + ",";
    s += std::to_string(app.session.suppress_criteria_reset) + std::to_string(app.session.data_record_from_file_flag);
    s += std::to_string(app.design_values.mel_lumber_flag) + std::to_string(app.design_values.msr_lumber_flag);
    return s;
}

// Shows the forms, snapshots them, runs the reader on the input as the
// chosen file and checks the rule; aborts on a breach.
inline void Run(const std::uint8_t* data, std::size_t size, const std::vector<const char*>& forms,
                const std::function<files::ReadOutcome(state::App&)>& reader)
{
    platform::ScriptedPlatform platform;
    platform.SetFailureHandler([](const std::string&) {});
    state::App app(platform);
    app.forms().Run([&] {
        for (const char* name : forms) app.form(name).Show();
    });
    const std::string name = "input.bin";
    platform.WriteFile(name, platform::Bytes(data, data + size));

    std::vector<Snapshot> before;
    for (const char* name : forms) before.push_back(Take(app.form(name)));
    const std::string shared = Shared(app);
    files::ReadOutcome outcome = files::ReadOutcome::Failed;
    platform.QueueFileChoice(name);
    app.forms().Run([&] { outcome = reader(app); });
    if (app.session.suppress_criteria_reset != 0) std::abort();
    if (outcome == files::ReadOutcome::Loaded) return;
    for (std::size_t i = 0; i < forms.size(); ++i)
        if (Take(app.form(forms[i])) != before[i]) std::abort();
    if (Shared(app) != shared) std::abort();
}

}  // namespace kelvorin::fuzz
