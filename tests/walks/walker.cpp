/*
 * Drives the program as a user would, either with actions chosen at random (Walk) or with the
 * steps of a script (Replay), and checks after each action what must hold. Act logs the step, has
 * Perform turn its action into a forms::user call, then runs Check, CheckTraps and CheckFigures
 * and starts a fresh program once the old one has ended. Message boxes, file dialogs and printer
 * dialogs that an action raises come back through the platform's responder to AnswerMessage,
 * AnswerFile and AnswerPrint; these take the script's next answer of that kind when replaying, or
 * a random one otherwise, and log it as a step, so that the log replays as a script. Fail keeps
 * only the first failure together with the last steps.
 */
#include "walks/walker.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef __has_include
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#endif
#endif

#include "forms/form_keys.h"
#include "forms/user_input.h"
#include "shared/design_captions.h"
#include "shell/start_program.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;

// Whereabouts lists at most this many of the latest steps.
constexpr std::size_t kStepsShown = 40;

// The record forms a user reads figures from: the beam's data record, the
// wood and steel column records and the stud record.
constexpr const char* kRecordForms[] = {"Form6", "Form19", "Form23", "Form28"};

// One table for both directions, so the answer names LogAnswer writes are the names a replayed
// "box" step is read back by.
const std::pair<MsgAnswer, const char*> kAnswerNames[] = {
    {MsgAnswer::Ok, "Ok"},     {MsgAnswer::Cancel, "Cancel"}, {MsgAnswer::Abort, "Abort"}, {MsgAnswer::Retry, "Retry"},
    {MsgAnswer::Ignore, "Ignore"}, {MsgAnswer::Yes, "Yes"},   {MsgAnswer::No, "No"}};

std::string NameOf(MsgAnswer answer)
{
    for (const auto& [value, name] : kAnswerNames)
        if (value == answer) return name;
    // Only an answer missing from the table gets this name, and AnswerNamed then finds no answer
    // for it.
    return "?";
}

std::optional<MsgAnswer> AnswerNamed(const std::string& name)
{
    for (const auto& [value, text] : kAnswerNames)
        if (name == text) return value;
    return std::nullopt;
}

// The first line of a box's text, without its leading spaces.
std::string FirstLine(const std::string& prompt)
{
    // For a prompt of blanks only, from is its size and the line is empty; with no line break
    // after from, npos minus from makes substr take the rest of the prompt.
    const std::size_t from = std::min(prompt.find_first_not_of(" \r\n"), prompt.size());
    std::string line = prompt.substr(from, prompt.find_first_of("\r\n", from) - from);
    // For example, a first line of 130 characters keeps its first 100 and ends in "...".
    if (line.size() > 100) line = line.substr(0, 100) + "...";
    return line;
}

bool IsExitQuestion(const std::string& prompt) { return prompt.find("Do you wish to exit Kelvorin?") != std::string::npos; }

// The message of an error trap, or of a run-time error it shows.
bool IsErrorTrap(const std::string& prompt)
{
    // Compared in lower case, so "Error", "ERROR" and "Overflow" all count; any prompt that holds
    // "error" anywhere is a trap.
    std::string lower = prompt;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* mark : {"error", "type mismatch", "overflow", "division by zero", "subscript out of range"})
        if (lower.find(mark) != std::string::npos) return true;
    return false;
}

// The error traps of the member checks and the steps that run them.
bool IsMemberCheckTrap(const std::string& line)
{
    // Only the start of the first line is compared, so a trap's message may go on after its name.
    for (const char* trap :
         {"Error in deflection calc", "Error at web calc", "Error in LVLtest", "Error in steel choice",
          "Error in Steel Calc procedure", "Error at next smaller size", "Error at Stability", "Error at Large Moment",
          "Error at FoundSteel procedure", "Error at CmdNext", "Error at Calc selection, OK Cmd",
          "Error at form 22 Ok button", "Error at Post & timber selection"})
        if (line.starts_with(trap)) return true;
    return false;
}

forms::Control* LiveControl(forms::Form& form, const std::string& name, std::int16_t index)
{
    // An unloaded form yields no control, so an action never reaches into a form that an event
    // handler has unloaded.
    return form.Loaded() ? form.Find(name, index) : nullptr;
}

// The box's text replaced as a user replaces it: select all, then paste
// or type the new text (an empty text deletes the old).
void ReplaceText(forms::Form& form, const Step& step, bool typed)
{
    // Focus, selection and each typed character can run handlers that unload the form, so the box
    // is looked up again before each of them and the rest is skipped once it has gone.
    forms::Control* box = LiveControl(form, step.control, step.index);
    if (box == nullptr) return;
    forms::user::Focus(*box);
    if ((box = LiveControl(form, step.control, step.index)) == nullptr) return;
    forms::user::Select(*box, 0, static_cast<std::int32_t>(box->Text().size()));
    if ((box = LiveControl(form, step.control, step.index)) == nullptr) return;
    if (step.text.empty()) {
        // An empty text deletes the whole selection instead of pasting or typing nothing.
        forms::user::DeleteForward(*box);
    } else if (typed) {
        for (const char c : step.text) {
            if ((box = LiveControl(form, step.control, step.index)) == nullptr) return;
            forms::user::TypeChar(*box, c);
        }
    } else {
        forms::user::Paste(*box, step.text);
    }
}

// A menu item as a user reaches it: each menu above it opened (its Click),
// then the item, while each is still there to choose.
void ChooseMenu(forms::Form& form, const Step& step)
{
    // Climbs from the item through its containers, inserting each at the front, so the path runs
    // from the top menu down to the item.
    std::vector<std::pair<std::string, std::int16_t>> path;
    for (forms::Control* at = LiveControl(form, step.control, step.index); at != nullptr; at = at->Container())
        path.insert(path.begin(), {at->Name(), at->Index()});
    for (const auto& [name, index] : path) {
        // Each level is looked up again because the Click before it may have unloaded the form;
        // the first level that is gone or unavailable ends the choice.
        forms::Control* item = LiveControl(form, name, index);
        if (item == nullptr || !forms::MenuItemAvailable(*item)) return;
        forms::user::Click(*item);
    }
}

// "13" or "13+4": the key code and the modifiers held.
std::pair<std::int16_t, std::int16_t> KeyOf(const std::string& text)
{
    const std::size_t plus = text.find('+');
    // std::stoi throws on a text that is not a number, and Act reports that as an exception
    // escaping the action.
    const int code = std::stoi(text.substr(0, plus));
    const int shift = plus == std::string::npos ? 0 : std::stoi(text.substr(plus + 1));
    return {static_cast<std::int16_t>(code), static_cast<std::int16_t>(shift)};
}

std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root)
{
    // Maps each regular file's path to its whole contents; an error opening or stepping the
    // iterator ends the listing early without failing.
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[it->path().string()] = bytes.str();
    }
    return files;
}

// The walks running, innermost last (a figure check runs a fresh program
// inside an action): a sanitizer's report ends the process at once, and
// says nothing of them unless its death callback does.
std::vector<const Walker*> running_walks;

#if defined(__SANITIZE_ADDRESS__)
#define KELVORIN_WALK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define KELVORIN_WALK_SANITIZED 1
#endif
#endif

#ifdef KELVORIN_WALK_SANITIZED
// Prints the outermost walk first as "the walk", and each nested one after it as a fresh program
// inside it.
void TellRunningWalks()
{
    for (const Walker* walk : running_walks) {
        const std::string where = (walk == running_walks.front() ? "the walk: " : "inside it, a fresh program: ") +
                                  walk->Whereabouts();
        std::fputs(where.c_str(), stderr);
    }
}
#endif

// Pushes its walk while one runs and pops it at the end of the scope, so running_walks follows the
// nesting; copying is deleted so that each push has exactly one pop.
class RunningWalk {
public:
    explicit RunningWalk(const Walker& walk)
    {
#ifdef KELVORIN_WALK_SANITIZED
        // The function-local static installs the sanitizer's death callback only once per process,
        // however many walks start.
        static const bool installed = [] {
            __sanitizer_set_death_callback(TellRunningWalks);
            return true;
        }();
        (void)installed;
#endif
        running_walks.push_back(&walk);
    }
    ~RunningWalk() { running_walks.pop_back(); }
    RunningWalk(const RunningWalk&) = delete;
    RunningWalk& operator=(const RunningWalk&) = delete;
};

}  // namespace

// The one printer is named "Office", the name ChoosePrint and AnswerPrint answer with; the
// responder sends every dialog to the walker's answers, and the program starts only after all of
// this is in place.
Walker::Walker(std::uint64_t seed) : seed_(seed), random_(seed)
{
    platform_.scriptedPrinter().SetPrinters({"Office"}, "Office");
    platform_.SetFailureHandler([this](const std::string& problem) { Fail("the platform: " + problem); });
    platform_.SetResponder({
        [this](const platform::MessageRequest& request) { return AnswerMessage(request); },
        [this](platform::FileDialogKind kind, const platform::FileDialogRequest& request, const std::string& folder) {
            return AnswerFile(kind, request, folder);
        },
        [this](const platform::PrintDialogRequest& request) { return AnswerPrint(request); },
    });
    StartProgram();
}

// The program goes first, while the platform and the walker's state it calls back into are still
// there.
Walker::~Walker() { app_.reset(); }

void Walker::StartProgram()
{
    // The old program is destroyed before the new one is built; messages_from_ marks where the new
    // program's boxes begin, and the acceptance and figure state restarts, while the output hashes
    // and print and clipboard counts carry across programs.
    app_.reset();
    messages_from_ = platform_.messages().size();
    acceptances_seen_ = 0;
    accepted_beam_.reset();
    figures_checked_.clear();
    app_ = std::make_unique<state::App>(platform_);
    shell::StartProgram(*app_);
}

bool Walker::Showing(std::string_view name) const
{
    const forms::Form* form = app_->forms().Find(name);
    return form != nullptr && form->Loaded() && form->Visible();
}

// Only the first lines of boxes shown since the current program started.
std::vector<std::string> Walker::Messages() const
{
    std::vector<std::string> shown;
    const auto& messages = platform_.messages();
    for (std::size_t i = messages_from_; i < messages.size(); ++i) shown.push_back(FirstLine(messages[i].prompt));
    return shown;
}

bool Walker::Walk(int actions)
{
    const RunningWalk running(*this);
    // Not replaying, so each answer to a box or dialog is chosen at random.
    replaying_ = false;
    // Stops at the first failure; a false return means the walk failed.
    for (int i = 0; i < actions && failure_.empty(); ++i) {
        if (!Act(ChooseAction())) return false;
    }
    return failure_.empty();
}

bool Walker::Replay(const std::vector<Step>& script, bool loose)
{
    const RunningWalk running(*this);
    // In loose mode an answer no box takes, a step the screen does not offer and an answer before
    // any action are skipped rather than failing.
    replaying_ = true;
    loose_ = loose;
    for (std::size_t i = 0; i < script.size() && failure_.empty(); ++i) {
        if (script[i].IsAnswer()) {
            if (!loose_) Fail("the script answers before any action: " + ToLine(script[i]));
            continue;
        }
        // An action ending in "?" is taken only where the screen offers it.
        Step action = script[i];
        const bool optional = action.action.ends_with('?');
        if (optional) action.action.pop_back();
        // The answers that follow an action in the script are gathered before it runs, so each box
        // or dialog it raises takes the first one left of its kind.
        scripted_answers_.clear();
        while (i + 1 < script.size() && script[i + 1].IsAnswer()) scripted_answers_.push_back(script[++i]);
        if (!Act(action, optional)) break;
        // An answer still left means the program raised fewer boxes than the script expects.
        if (!scripted_answers_.empty() && !loose_) Fail("no box took the answer " + ToLine(scripted_answers_.front()));
    }
    scripted_answers_.clear();
    return failure_.empty();
}

bool Walker::Act(const Step& step, bool optional)
{
    // The step is logged before it runs, so answers it raises follow it in the log and a failure's
    // last steps include it.
    log_.push_back(step);
    ++actions_run_[step.action];
    ++forms_acted_on_[step.form];
    // AnswerMessage sets both while the action runs, so each action starts without them.
    exit_confirmed_ = false;
    unexpected_error_.clear();
    BeforeAction();
    // Where this action's boxes and logged steps begin, for CheckTraps and CheckFigures.
    const std::size_t messages_at = platform_.messages().size();
    const std::size_t log_at = log_.size();
    const auto started = std::chrono::steady_clock::now();
    try {
        if (Perform(step)) {
        } else if (optional) {
            // An optional step that is not on screen raised no box, so its scripted answers are
            // dropped instead of failing as unused.
            scripted_answers_.clear();  // no box of its own to answer
        } else if (!loose_) {
            Fail("the screen offers no such step: " + ToLine(step));
        }
    } catch (const std::exception& e) {
        Fail(std::string("an exception escaped the action: ") + e.what());
    }
    // A failure or exception during the action skips the checks; CheckFigures runs only when the
    // other checks passed.
    if (!failure_.empty()) return false;
    Check(step, std::chrono::steady_clock::now() - started);
    CheckTraps(messages_at);
    if (failure_.empty()) CheckFigures(log_at);
    if (!failure_.empty()) return false;
    // A program that ended is replaced by a fresh one, so a walk goes on past an exit.
    if (app_->forms().Ended()) StartProgram();
    return true;
}

bool Walker::Perform(const Step& step)
{
    forms::Form* form = app_->forms().Find(step.form);
    // False means the screen does not offer the step; Act then fails unless the step is optional
    // or the replay is loose.
    if (form == nullptr || !form->Loaded() || !form->Visible()) return false;
    if (step.action == "closebox") {
        forms::user::CloseBox(*form);
        return true;
    }
    if (step.action == "activate") {
        forms::user::ActivateWindow(*form);
        return true;
    }
    // Keys to the form itself, like close box and activation, need no control, so they are handled
    // before the control lookup.
    if (step.action == "key" && step.control == "-") {
        const auto [code, shift] = KeyOf(step.text);
        forms::user::FormKey(*form, code, shift);
        return true;
    }
    forms::Control* control = LiveControl(*form, step.control, step.index);
    if (control == nullptr) return false;
    if (step.action == "click") {
        forms::user::Click(*control);
    } else if (step.action == "dblclick") {
        forms::user::DblClick(*control);
    } else if (step.action == "menu") {
        ChooseMenu(*form, step);
    } else if (step.action == "paste" || step.action == "type") {
        ReplaceText(*form, step, step.action == "type");
    } else if (step.action == "choose") {
        // The text is the list index as a number, for example "3" chooses the fourth item.
        forms::user::ChooseItem(*control, static_cast<std::int16_t>(std::stoi(step.text)));
    } else if (step.action == "focus") {
        forms::user::Focus(*control);
    } else if (step.action == "key") {
        const auto [code, shift] = KeyOf(step.text);
        forms::user::Key(*control, code, shift);
    } else {
        // An action name Perform does not know counts as one the screen does not offer.
        return false;
    }
    return true;
}

// What must hold after any action: no error reached the runtime's last
// net; the action was quick; the program ended only through its exit
// question (or the start-up form's close box, before any session), and
// while it runs some window on screen takes the user's input and no form
// keeps its focus on a control it no longer has; no record form on screen
// shows its design captions; and nothing written, printed or copied holds
// one.
void Walker::Check(const Step& step, std::chrono::steady_clock::duration took)
{
    if (!unexpected_error_.empty()) Fail("the runtime's last net caught an error: " + unexpected_error_);
    if (took > kSlowAction) {
        Fail("the action took " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
             " ms: " + ToLine(step));
    }
    forms::FormRuntime& runtime = app_->forms();
    // The start-up form closes without a question: no session has begun,
    // and the program ends without one once its last window closes too
    // (a window the start-up form opened), until the criteria form shows.
    if (step.form == "Form8" && step.action == "closebox") start_up_closed_ = true;
    if (runtime.Ended()) {
        if (!exit_confirmed_ && !start_up_closed_) Fail("the program ended without its exit question answered OK");
    } else {
        const forms::Form* criteria = runtime.Find("Form1");
        // Once the criteria form shows, the next end of the program needs its exit question
        // answered OK.
        if (criteria != nullptr && criteria->Loaded() && criteria->Visible()) start_up_closed_ = false;
        const std::vector<forms::Form*> shown = runtime.VisibleForms();
        if (std::none_of(shown.begin(), shown.end(), [&](const forms::Form* f) { return runtime.TakesUserInput(*f); }))
            Fail("no window on screen takes the user's input");
        CheckRecordForms();
        CheckFocus();
    }
    CheckOutputs();
}

// A form's focus is one of its own controls: one of a life it lost by an
// unload would be freed memory the next focus change reads. Compared as
// addresses only, never read.
void Walker::CheckFocus()
{
    // Every form of the runtime is checked, not only those on screen, since an unloaded form may
    // still hold a focused control.
    for (forms::Form* form : app_->forms().Forms()) {
        const forms::Control* focused = form->ActiveControl();
        if (focused == nullptr) continue;
        const std::vector<forms::Control*> own = form->Controls();
        if (!form->Loaded() || std::find(own.begin(), own.end(), focused) == own.end())
            Fail("the form " + form->Name() + " keeps the focus on a control of a life it has left");
    }
}

void Walker::CheckRecordForms()
{
    // Only visible labels are counted; for example eight design captions list the first five and
    // then "and 3 more".
    for (const char* name : kRecordForms) {
        forms::Form* form = app_->forms().Find(name);
        if (form == nullptr || !form->Loaded() || !form->Visible()) continue;
        std::string design;
        int shown = 0;
        for (const forms::Control* control : form->Controls()) {
            if (control->Kind() != forms::ControlKind::Label || !control->EffectivelyVisible() ||
                !IsDesignCaption(control->Caption()))
                continue;
            if (++shown <= 5) design += " \"" + control->Caption() + "\"";
        }
        if (shown > 5) design += " and " + std::to_string(shown - 5) + " more";
        if (shown > 0) Fail(std::string("the record form ") + name + " shows design captions:" + design);
    }
}

void Walker::CheckOutputs()
{
    // Each file written since the last check: new, or with other bytes.
    for (const auto& [path, bytes] : FilesUnder(std::filesystem::path(platform_.ProgramFolder()).parent_path())) {
        // A file whose bytes hash as at the last check is skipped, so each version of each file is
        // checked only once.
        const std::size_t hash = std::hash<std::string>{}(bytes);
        const auto known = file_hashes_.find(path);
        if (known != file_hashes_.end() && known->second == hash) continue;
        file_hashes_[path] = hash;
        if (HoldsDesignCaption(bytes))
            Fail("the file " + std::filesystem::path(path).filename().string() + " holds a design caption");
    }
    const auto& printed = platform_.scriptedPrinter().log();
    // Only text entries of the printer log are checked, and each only once, as the count moves
    // past them.
    for (std::size_t i = printed_checked_; i < printed.size(); ++i) {
        if (printed[i].kind == platform::PrintedKind::Text && HoldsDesignCaption(printed[i].text))
            Fail("the printout holds a design caption: \"" + printed[i].text + "\"");
    }
    printed_checked_ = printed.size();
    const auto& copies = platform_.clipboardHistory();
    for (std::size_t i = copies_checked_; i < copies.size(); ++i) {
        if (HoldsDesignCaption(copies[i])) Fail("the clipboard holds a design caption");
    }
    copies_checked_ = copies.size();
}

// A box that is never a right answer: "Type mismatch", or the error trap
// of a member check (a check let through runs on criteria it can take).
void Walker::CheckTraps(std::size_t messages_from)
{
    const auto& messages = platform_.messages();
    // "Type mismatch" is looked for in the whole prompt, the member checks' traps only at the
    // start of its first line.
    for (std::size_t i = messages_from; i < messages.size(); ++i) {
        const std::string line = FirstLine(messages[i].prompt);
        if (messages[i].prompt.find("Type mismatch") != std::string::npos)
            Fail("a box said \"Type mismatch\": \"" + line + "\"");
        if (IsMemberCheckTrap(line)) Fail("a member check's error trap showed: \"" + line + "\"");
    }
}

void Walker::Fail(const std::string& what)
{
    // Only the first failure is kept, with the steps up to it; the loops of Walk and Replay stop
    // once it is set.
    if (!failure_.empty()) return;
    failure_ = what + "\n" + Whereabouts();
}

std::string Walker::Whereabouts() const
{
    std::ostringstream text;
    text << "seed " << seed_ << ", step " << log_.size() << "; the last steps:\n";
    // For example, with 100 logged steps the listing starts at step 60.
    const std::size_t from = log_.size() > kStepsShown ? log_.size() - kStepsShown : 0;
    for (std::size_t i = from; i < log_.size(); ++i) text << "  " << ToLine(log_[i]) << '\n';
    return text.str();
}

// Answers -------------------------------------------------------------------

std::optional<Step> Walker::ScriptedAnswer(const char* kind)
{
    // Takes the first answer of that kind and removes it, so each scripted answer answers one box
    // and answers of different kinds keep their own order.
    const auto found =
        std::find_if(scripted_answers_.begin(), scripted_answers_.end(), [&](const Step& s) { return s.form == kind; });
    if (found == scripted_answers_.end()) return std::nullopt;
    Step answer = *found;
    scripted_answers_.erase(found);
    return answer;
}

void Walker::LogAnswer(Step answer)
{
    // Counted as "box answer", "file open", "print cancel" and so on, beside the user actions'
    // counts.
    ++actions_run_[answer.form + " " + answer.action];
    log_.push_back(std::move(answer));
}

MsgAnswer Walker::AnswerMessage(const platform::MessageRequest& request)
{
    const std::string line = FirstLine(request.prompt);
    // Only the first "Unexpected error" of an action is kept; Check then fails on it.
    if (request.prompt.starts_with("Unexpected error") && unexpected_error_.empty()) unexpected_error_ = request.prompt;
    if (IsErrorTrap(request.prompt)) {
        TrapMet& met = traps_[line];
        // Traps are grouped by first line; the first meeting keeps the seed and the steps that led
        // to it.
        if (met.count++ == 0) {
            met.seed = seed_;
            met.steps = log_;
        }
    }
    // The default, kept when a replay has no box answer left: OK where offered, except for the
    // exit question, else the box's dismiss answer.
    MsgAnswer answer = platform::Offers(request.buttons, MsgAnswer::Ok) && !IsExitQuestion(request.prompt)
                           ? MsgAnswer::Ok
                           : platform::DismissAnswer(request.buttons);
    if (!replaying_) {
        answer = ChooseAnswer(request);
    } else if (const std::optional<Step> scripted = ScriptedAnswer("box")) {
        const std::optional<MsgAnswer> named = AnswerNamed(scripted->text);
        if (named && platform::Offers(request.buttons, *named)) answer = *named;
        else if (!loose_) Fail("the box \"" + line + "\" has no button for " + ToLine(*scripted));
    }
    // Whatever was chosen must be a button of this box; otherwise the dismiss answer is taken.
    if (!platform::Offers(request.buttons, answer)) answer = platform::DismissAnswer(request.buttons);
    if (IsExitQuestion(request.prompt) && answer == MsgAnswer::Ok) exit_confirmed_ = true;
    // The first line of the prompt goes in as the note, so a script shows which box each answer
    // was for.
    LogAnswer({"box", "-", -1, "answer", NameOf(answer), line});
    return answer;
}

std::optional<std::string> Walker::AnswerFile(platform::FileDialogKind kind, const platform::FileDialogRequest& request,
                                              const std::string& startFolder)
{
    // A replay with no file answer left cancels the dialog.
    std::optional<std::string> chosen;
    if (!replaying_) {
        chosen = ChooseFile(kind, request, startFolder);
    } else if (const std::optional<Step> scripted = ScriptedAnswer("file")) {
        if (scripted->action != "cancel") chosen = scripted->text;
    }
    // Only a file actually opened while a figure check runs is noted, with the folder the dialog
    // started in.
    if (chosen && kind == platform::FileDialogKind::Open && figure_check_) NoteOpened(*chosen, startFolder);
    const char* action = !chosen ? "cancel" : kind == platform::FileDialogKind::Open ? "open" : "save";
    LogAnswer({"file", "-", -1, action, chosen.value_or(""), request.title});
    return chosen;
}

std::optional<platform::PrintSetup> Walker::AnswerPrint(const platform::PrintDialogRequest&)
{
    // The default, kept when a replay has no print answer left or answers "ok": the one printer,
    // one copy, portrait.
    std::optional<platform::PrintSetup> chosen = platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""};
    if (!replaying_) {
        chosen = ChoosePrint();
    } else if (const std::optional<Step> scripted = ScriptedAnswer("print")) {
        if (scripted->action == "cancel") chosen.reset();
        else if (scripted->action == "landscape") chosen->orientation = platform::Orientation::Landscape;
    }
    const char* action = !chosen                                                          ? "cancel"
                         : chosen->orientation == platform::Orientation::Landscape ? "landscape"
                                                                                          : "ok";
    LogAnswer({"print", "-", -1, action, chosen ? chosen->printerName : "", ""});
    return chosen;
}

}  // namespace kelvorin::testing
