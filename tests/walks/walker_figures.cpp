// The walker's figure check (figure_check.h): the beam each "OK Calculate"
// accepted is kept as the user had typed it, and every test report or data
// record whose figures change is held against a fresh program.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "walks/walker.h"

namespace kelvorin::testing {
namespace {

// True only when the lowercased extension is ".dat", so "A.DAT" counts and a path with no
// extension does not; NoteOpened takes every other file it is given as a criteria file.
bool IsRecordFile(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension == ".dat";
}

std::string StepsText(const std::vector<Step>& steps)
{
    std::string text;
    // Each step goes on its own line, indented four spaces, as ToLine writes it for a script.
    for (const Step& step : steps) text += "    " + ToLine(step) + "\n";
    return text;
}

}  // namespace

void Walker::BeforeAction()
{
    // These notes are cleared even with the figure check off, so nothing noted in one action
    // carries into the next.
    record_file_.reset();
    criteria_file_opened_ = false;
    form1_before_.reset();
    if (!figure_check_) return;
    forms::Form* form1 = app_->forms().Find("Form1");
    // When Form1 is not loaded, form1_before_ stays empty, and an acceptance in this action then
    // keeps a beam with known false.
    if (form1 != nullptr && form1->Loaded()) {
        // The edition in force, not the caption's: a caption names none
        // under NDS 1997 or with the in-grade option off.
        const std::optional<state::Nds> edition = app_->nds.Current();
        // An empty edition string, with edition_in_force false, stands for no edition in force.
        form1_before_ = AcceptedBeam{BoxesOf(*form1), edition ? std::to_string(state::NdsYear(*edition)) : "", {}, true};
        form1_before_->edition_in_force = edition.has_value();
    }
}

// A file the open dialog gave: a record file's bytes as the program read
// them; a criteria file makes the beam of an acceptance in the same action
// one the user did not type.
void Walker::NoteOpened(const std::string& chosen, const std::string& startFolder)
{
    std::filesystem::path path(chosen);
    // A relative name is taken against the dialog's start folder, where the program would look for
    // it.
    if (path.is_relative()) path = std::filesystem::path(startFolder) / path;
    if (!IsRecordFile(path.string())) {
        criteria_file_opened_ = true;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be read leaves record_file_ empty, so a data record shown in this action
    // is then held against the beam instead.
    if (!in) return;
    record_file_.emplace(path.filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void Walker::CheckFigures(std::size_t answers_from)
{
    if (!figure_check_ || app_->forms().Ended()) return;
    const std::uint32_t given = app_->accepted_criteria.last_number;
    // A changed last_number marks a new acceptance. Bumping accepted_id_ keeps fresh_ from reusing
    // results of an earlier beam: for example, seen 2 and given 3 moves the id from 1 to 2, and
    // FreshFor computes each member anew.
    if (given != acceptances_seen_) {
        acceptances_seen_ = given;
        ++accepted_id_;
        accepted_beam_ = form1_before_.value_or(AcceptedBeam{{}, "", {}, false});
        if (criteria_file_opened_) accepted_beam_->known = false;
        // Message-box answers logged since answers_from stay with the beam, so the fresh program
        // is given the same answers.
        for (std::size_t i = answers_from; i < log_.size(); ++i)
            if (log_[i].IsAnswer() && log_[i].form == "box") accepted_beam_->answers.push_back(log_[i]);
    }
    CheckFiguresOf("Form5");
    CheckFiguresOf("Form6");
}

const FreshFigures& Walker::FreshFor(const std::string& member)
{
    const auto key = std::make_pair(accepted_id_, member);
    auto found = fresh_.find(key);
    // One fresh program per beam and member; later changes of that member's figures reuse its
    // result.
    if (found == fresh_.end()) found = fresh_.emplace(key, FreshCalculated(*accepted_beam_, member)).first;
    return found->second;
}

void Walker::CheckFiguresOf(const char* form)
{
    const std::optional<Figures> shown = ShownFigures(*app_, form);
    if (!shown) return;
    std::string& last = figures_checked_[form];
    const std::string print = Fingerprint(*shown);
    // Only a change in the fingerprint is checked, so figures that stand unchanged across actions
    // are compared once.
    if (print == last) return;
    last = print;
    const bool report = std::string(form) == "Form5";
    const std::string what = report ? "test report" : "data record";
    // A data record shown after a record file was opened in this action is held against that file
    // loaded afresh, cached by name and bytes, and not against the beam.
    if (!report && record_file_) {
        auto found = fresh_files_.find(*record_file_);
        if (found == fresh_files_.end())
            found = fresh_files_.emplace(*record_file_, FreshLoaded(record_file_->first, record_file_->second)).first;
        const FreshFigures& fresh = found->second;
        if (!fresh.record) {
            ++figure_checks_["not checked: a record file " + fresh.not_reproduced.substr(0, 80)];
            return;
        }
        ++figure_checks_["checked a data record against its file"];
        const std::string differences = Differences(*shown, *fresh.record);
        if (!differences.empty())
            Fail("the data record loaded from " + record_file_->first +
                 " shows figures that its file, loaded in a fresh program, does not:\n" + differences);
        return;
    }
    const std::string member = MemberOf(*shown);
    // With no known beam or no member the figures are counted as unchecked; this never fails the
    // walk.
    if (!accepted_beam_ || !accepted_beam_->known || member.empty()) {
        ++figure_checks_["not checked: no beam typed by the user accepted, or no member"];
        return;
    }
    const FreshFigures& fresh = FreshFor(member);
    const std::optional<Figures>& expected = report ? fresh.report : fresh.record;
    if (!fresh.not_reproduced.empty() || !expected) {
        ++figure_checks_["not checked: " + (fresh.not_reproduced.empty() ? "no record afresh" : fresh.not_reproduced)
                                               .substr(0, 100)];
        return;
    }
    ++figure_checks_["checked a " + what];
    const std::string differences = Differences(*shown, *expected);
    if (differences.empty()) return;
    Fail("the " + what + " of " + member +
         " shows figures that this member does not have on the beam \"OK Calculate\" last accepted"
         " (tested in a fresh program):\n" +
         differences + "  the fresh program was given:\n" + StepsText(fresh.steps));
}

}  // namespace kelvorin::testing
