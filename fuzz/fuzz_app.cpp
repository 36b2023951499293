#include "fuzz_app.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <tuple>

namespace kelvorin::fuzz {
namespace {

const char* const kInputName = "input.bin";
constexpr std::string_view kProgramFile = "program:";

[[noreturn]] void Breach(const char* what)
{
    std::fprintf(stderr, "whole-or-nothing rule broken: %s\n", what);
    std::abort();
}

std::array<std::int16_t, state::kAllNds.size()> Flags(const state::NdsEdition& nds)
{
    std::array<std::int16_t, state::kAllNds.size()> flags{};
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = nds.Flag(state::kAllNds[i]);
    return flags;
}

// The shared variables a reader may set only when its load completes.
auto Guarded(const state::SharedVariables& v)
{
    return std::make_tuple(v.notes.note_lines, v.selection.selected_member_text, v.selection.selection_status_text,
                    v.selection.saved_selection_date, Flags(v.nds), v.session.suppress_criteria_reset,
                    v.session.data_record_from_file_flag, v.design_values.mel_lumber_flag,
                    v.design_values.msr_lumber_flag, v.scl.default_values, v.scl.custom_sets);
}

}  // namespace

FuzzApp::FuzzApp(std::vector<const char*> forms, Reader reader) : reader_(std::move(reader))
{
    for (const char* name : forms) {
        if (std::string_view(name).starts_with(kProgramFile)) program_file_ = name + kProgramFile.size();
        else forms_.push_back(name);
    }
    Build();
}

void FuzzApp::Build()
{
    app_.reset();
    platform_ = std::make_unique<platform::ScriptedPlatform>();
    platform_->SetFailureHandler([](const std::string&) {});
    app_ = std::make_unique<state::App>(*platform_);
    app_->forms().Run([&] {
        for (const char* name : forms_) app_->form(name).Show();
    });
    platform_->ForgetShown();
    shown_.emplace(app_->forms());
    shared_ = *app_;
    folder_ = platform_->CurrentFolder();
}

void FuzzApp::Run(const std::uint8_t* data, std::size_t size)
{
    const platform::Bytes input(data, data + size);
    if (program_file_.empty()) {
        platform_->WriteFile(kInputName, input);
        platform_->QueueFileChoice(kInputName);
    } else {
        platform_->WriteFile((std::filesystem::path(platform_->ProgramFolder()) / program_file_).string(), input);
    }
    files::ReadOutcome outcome = files::ReadOutcome::Failed;
    app_->forms().Run([&] { outcome = reader_(*app_); });
    if (app_->session.suppress_criteria_reset != 0) Breach("the criteria reset stays suppressed");
    if (outcome != files::ReadOutcome::Loaded) {
        if (!shown_->Matches(app_->forms())) Breach("a refused load changed a form");
        if (!SharedUnchanged()) Breach("a refused load changed a shared variable");
    }
    PutBack();
}

bool FuzzApp::SharedUnchanged() const { return Guarded(*app_) == Guarded(shared_); }

void FuzzApp::PutBack()
{
    platform_->ForgetShown();
    if (!shown_->Restore(app_->forms()) || !platform_->SetCurrentFolder(folder_)) {
        Build();
        return;
    }
    static_cast<state::SharedVariables&>(*app_) = shared_;
}

}  // namespace kelvorin::fuzz
