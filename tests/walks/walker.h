#pragma once
// A program driven as a user drives it, from its start-up form: by random
// user actions from a fixed seed, or by a script of steps (walk_script.h).
// Every message box, file dialog and printer dialog is answered as it
// comes: at random on a walk (files saved earlier are offered back to the
// open dialogs), from the script's answers on a replay. Each action and
// answer is logged as a step, so that a walk replays as a script.
//
// After every action the walker checks what must hold whatever the user
// did (Checks() says what); the first check that fails ends the walk and
// is kept, with the seed and the last steps, as its failure.

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "state/app.h"
#include "walks/figure_check.h"
#include "walks/walk_script.h"

namespace kelvorin::testing {

// A message box of an error trap met on a walk (first line of its text),
// how often, and the steps that first led to it.
struct TrapMet {
    int count = 0;
    std::uint64_t seed = 0;
    std::vector<Step> steps;
};

class Walker {
public:
    // The longest an action may take before the walk fails.
    static constexpr std::chrono::seconds kSlowAction{5};

    explicit Walker(std::uint64_t seed = 0);
    ~Walker();
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    // Random actions until `actions` ran or a check failed; true when every
    // check held.
    bool Walk(int actions);
    // The script's actions, each with the answers after it; true when every
    // check held. A step the program's screen does not offer, or an answer
    // no box takes, is a failure; a loose replay (of a walk cut down to
    // find the few steps that matter) passes over them instead.
    bool Replay(const std::vector<Step>& script, bool loose = false);

    // Empty while every check held; else what failed, the seed and the last
    // steps.
    const std::string& failure() const { return failure_; }
    // The seed, the number of steps and the last steps.
    std::string Whereabouts() const;
    const std::vector<Step>& log() const { return log_; }
    state::App& app() { return *app_; }
    platform::ScriptedPlatform& platform() { return platform_; }
    bool Showing(std::string_view form) const;

    // What the walks met: actions by kind, actions by the form acted on,
    // and the error traps.
    const std::map<std::string, int>& actionsRun() const { return actions_run_; }
    const std::map<std::string, int>& formsActedOn() const { return forms_acted_on_; }
    const std::map<std::string, TrapMet>& trapsMet() const { return traps_; }
    // The message boxes of this program's life so far, by the step that
    // raised them (first line of each text).
    std::vector<std::string> Messages() const;
    // How often the figure check compared a report or record with a fresh
    // program, and why it could not where it could not.
    const std::map<std::string, int>& figureChecks() const { return figure_checks_; }
    // The fresh programs of the figure check run without one of their own.
    void SetFigureCheck(bool on) { figure_check_ = on; }

private:
    struct Pending;  // the answers a replayed action takes

    void StartProgram();
    // Runs one action with its checks; false when a check failed.
    bool Act(const Step& step, bool optional = false);
    bool Perform(const Step& step);
    void Check(const Step& step, std::chrono::steady_clock::duration took);
    void CheckFocus();
    void CheckRecordForms();
    void CheckOutputs();
    void CheckTraps(std::size_t messages_from);
    void Fail(const std::string& what);

    // The figure check (walker_figures.cpp).
    void BeforeAction();
    void NoteOpened(const std::string& chosen, const std::string& startFolder);
    void CheckFigures(std::size_t answers_from);
    void CheckFiguresOf(const char* form);
    const FreshFigures& FreshFor(const std::string& member);

    // Choosing at random (walk_choices.cpp).
    Step ChooseAction();
    std::optional<Step> ChooseRoadStep();
    platform::MsgAnswer ChooseAnswer(const platform::MessageRequest& request);
    std::optional<std::string> ChooseFile(platform::FileDialogKind kind, const platform::FileDialogRequest& request,
                                          const std::string& startFolder);
    std::optional<platform::PrintSetup> ChoosePrint();

    // Answering the boxes as they come.
    platform::MsgAnswer AnswerMessage(const platform::MessageRequest& request);
    std::optional<std::string> AnswerFile(platform::FileDialogKind kind, const platform::FileDialogRequest& request,
                                          const std::string& startFolder);
    std::optional<platform::PrintSetup> AnswerPrint(const platform::PrintDialogRequest& request);
    std::optional<Step> ScriptedAnswer(const char* kind);
    void LogAnswer(Step answer);

    std::uint64_t seed_;
    std::mt19937_64 random_;
    platform::ScriptedPlatform platform_;
    std::unique_ptr<state::App> app_;

    bool replaying_ = false;
    bool loose_ = false;
    std::deque<Step> scripted_answers_;  // the answers of the action running
    bool exit_confirmed_ = false;        // the exit question answered OK in this action
    bool start_up_closed_ = false;       // the start-up form's close box, before any session
    std::string unexpected_error_;       // the runtime's last net spoke in this action

    std::vector<Step> log_;
    std::size_t messages_from_ = 0;  // the first message box of this program's life
    std::string failure_;
    std::map<std::string, std::size_t> file_hashes_;  // each file's bytes at the last check
    std::size_t printed_checked_ = 0;
    std::size_t copies_checked_ = 0;

    int road_left_ = 0;  // steps left of a stretch along a road
    std::set<std::string> road_done_;

    // The figure check: the beam "OK Calculate" last accepted, the criteria
    // form as it stood before the action running, the figures last checked
    // on each form, the record file last opened and its bytes then.
    bool figure_check_ = true;
    std::uint32_t acceptances_seen_ = 0;
    std::uint32_t accepted_id_ = 0;
    std::optional<AcceptedBeam> accepted_beam_;
    std::optional<AcceptedBeam> form1_before_;
    std::map<std::string, std::string> figures_checked_;
    std::optional<std::pair<std::string, std::string>> record_file_;  // opened in the action running
    bool criteria_file_opened_ = false;                               // in the action running
    std::map<std::pair<std::uint32_t, std::string>, FreshFigures> fresh_;
    std::map<std::pair<std::string, std::string>, FreshFigures> fresh_files_;
    std::map<std::string, int> figure_checks_;

    std::map<std::string, int> actions_run_;
    std::map<std::string, int> forms_acted_on_;
    std::map<std::string, TrapMet> traps_;
};

}  // namespace kelvorin::testing
