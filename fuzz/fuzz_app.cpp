/*
 * Runs one reader per input against a prepared application and aborts when a refused load leaves a
 * trace. The constructor splits the token list into an optional program file and the ordered forms
 * and actions, then builds one Start, or two when actions appear, the last without actions. Run
 * picks a Start from the input's hash, writes the bytes where the reader looks, runs the reader in
 * one forms event and compares forms and guarded variables with the Start's baseline. PutBack then
 * restores that baseline, or rebuilds the Start when restoring fails.
 */
#include "fuzz_app.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <tuple>

#include "forms/user_input.h"

namespace kelvorin::fuzz {
namespace {

const char* const kInputName = "input.bin";
constexpr std::string_view kProgramFile = "program:";

// Aborting makes libFuzzer record the current input as a crash.
[[noreturn]] void Breach(const char* what)
{
    std::fprintf(stderr, "whole-or-nothing rule broken: %s\n", what);
    std::abort();
}

// Reads the flags in kAllNds order, so two editions compare as one array.
std::array<std::int16_t, state::kAllNds.size()> Flags(const state::NdsEdition& nds)
{
    std::array<std::int16_t, state::kAllNds.size()> flags{};
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = nds.Flag(state::kAllNds[i]);
    return flags;
}

// The shared variables a reader may set only when its load completes.
auto Guarded(const state::SharedVariables& v)
{
    // make_tuple copies each field, so the tuple compares member by member with the saved
    // baseline.
    return std::make_tuple(v.notes.note_lines, v.selection.selected_member_text, v.selection.selection_status_text,
                    v.selection.saved_selection_date, Flags(v.nds), v.session.suppress_criteria_reset,
                    v.session.data_record_from_file_flag, v.design_values.mel_lumber_flag,
                    v.design_values.msr_lumber_flag, v.scl.default_values, v.scl.custom_sets, v.notch);
}

// Among the forms, "Form.Control" is the user's click on that control and
// "Form.Control=item" the user's choice of that item of its list.
bool IsAction(std::string_view token) { return token.find('.') != std::string_view::npos; }

// Example "Form2.Combo1=3": dot is 5 and equals is 12, so the control is the 6 characters "Combo1"
// and item 3 is chosen; for "Form1.CmdOK" equals is npos, the length becomes huge and substr takes
// the rest, "CmdOK", which is clicked.
void Act(state::App& app, std::string_view token)
{
    const std::size_t dot = token.find('.');
    const std::size_t equals = token.find('=', dot);
    forms::Control& control = app.form(token.substr(0, dot)).Ctl(token.substr(dot + 1, equals - dot - 1));
    if (equals == std::string_view::npos) {
        forms::user::Click(control);
        return;
    }
    const int item = std::stoi(std::string(token.substr(equals + 1)));
    forms::user::ChooseItem(control, static_cast<std::int16_t>(item));
}

}  // namespace

FuzzApp::FuzzApp(std::vector<const char*> forms, Reader reader) : reader_(std::move(reader))
{
    bool actions = false;
    for (const char* name : forms) {
        if (std::string_view(name).starts_with(kProgramFile)) program_file_ = name + kProgramFile.size();
        else forms_.emplace_back(name);
        actions = actions || IsAction(name);
    }
    // With no actions there is a single Start; clearing its flag changes nothing, since it has no
    // actions to skip.
    starts_.resize(actions ? 2 : 1);
    starts_.back().actions = false;
    for (Start& start : starts_) Build(start);
}

void FuzzApp::Build(Start& start) const
{
    // The old application is destroyed before the platform it was built on is replaced.
    start.app.reset();
    start.platform = std::make_unique<platform::ScriptedPlatform>();
    start.platform->SetFailureHandler([](const std::string&) {});
    start.app = std::make_unique<state::App>(*start.platform);
    state::App& app = *start.app;
    // The forms between two actions are shown in one event; a user's action
    // is an event of its own.
    for (auto token = forms_.begin(); token != forms_.end();) {
        if (IsAction(*token)) {
            // A skipped action still ends the current event, so both Starts show the forms in the
            // same groups.
            if (start.actions) Act(app, *token);
            ++token;
            continue;
        }
        app.forms().Run([&] {
            // The iterator is captured by reference, so the outer loop resumes at the action that
            // stopped this run.
            for (; token != forms_.end() && !IsAction(*token); ++token) app.form(*token).Show();
        });
    }
    start.platform->ForgetShown();
    // The form snapshot, the copy of the shared variables and the current folder are the baseline
    // Run checks against and PutBack restores.
    start.shown.emplace(app.forms());
    start.shared = app;
    start.folder = start.platform->CurrentFolder();
}

FuzzApp::Start& FuzzApp::StartFor(const std::uint8_t* data, std::size_t size)
{
    if (starts_.size() == 1) return starts_.front();
    const std::size_t hash = std::hash<std::string_view>{}({reinterpret_cast<const char*>(data), size});
    // The same bytes always hash alike, so a finding meets the same Start on replay; with
    // kWithoutActionsOneIn 8, hashes divisible by 8 go to the Start without actions.
    return hash % kWithoutActionsOneIn == 0 ? starts_.back() : starts_.front();
}

void FuzzApp::Run(const std::uint8_t* data, std::size_t size)
{
    Start& start = StartFor(data, size);
    platform::ScriptedPlatform& platform = *start.platform;
    state::App& app = *start.app;
    const platform::Bytes input(data, data + size);
    if (program_file_.empty()) {
        platform.WriteFile(kInputName, input);
        platform.QueueFileChoice(kInputName);
    } else {
        platform.WriteFile((std::filesystem::path(platform.ProgramFolder()) / program_file_).string(), input);
    }
    files::ReadOutcome outcome = files::ReadOutcome::Failed;
    app.forms().Run([&] { outcome = reader_(app); });
    // Checked whatever the outcome, since a completed load must also leave the reset unsuppressed.
    if (app.session.suppress_criteria_reset != 0) Breach("the criteria reset stays suppressed");
    // Only a load that did not return Loaded is held to the unchanged forms and variables.
    if (outcome != files::ReadOutcome::Loaded) {
        if (!start.shown->Matches(app.forms())) Breach("a refused load changed a form");
        if (Guarded(app) != Guarded(start.shared)) Breach("a refused load changed a shared variable");
    }
    PutBack(start);
}

void FuzzApp::PutBack(Start& start) const
{
    start.platform->ForgetShown();
    // If Restore fails the folder is not set; either failure rebuilds the Start from scratch.
    if (!start.shown->Restore(start.app->forms()) || !start.platform->SetCurrentFolder(start.folder)) {
        Build(start);
        return;
    }
    // Assigning through the base type overwrites only the SharedVariables part of the application.
    static_cast<state::SharedVariables&>(*start.app) = start.shared;
}

}  // namespace kelvorin::fuzz
