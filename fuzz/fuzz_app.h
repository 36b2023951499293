#pragma once
// The application a fuzz target feeds, built once per process: each input
// becomes the file the user chooses, every message box is answered as a
// closed box, and the whole-or-nothing rule is checked: a load that did not
// complete leaves every shown form and shared variable as it was. After
// each input the forms and shared variables are put back as they were
// before the first, so that every input meets the same application (a
// finding replays on its own); where the forms cannot be put back in place
// the application is built afresh. A reader of a file of the program
// folder names it among the forms as "program:<file name>": each input
// becomes that file instead of a file the user chooses.
//
// Among the forms, "Form.Control" is the user's click on that control and
// "Form.Control=item" the user's choice of that item of its list, made
// after the forms before it are shown: the state a user opening the file
// is usually in. An application without the actions is kept beside it, and
// one input in kWithoutActionsOneIn (chosen by its bytes, so that a finding
// still replays on its own) meets that one: the path the actions spare the
// reader (for custom values, the switch of material that reloads the form)
// stays fuzzed without its cost on every input.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/record_kind.h"
#include "forms/snapshot.h"
#include "platform/scripted_platform.h"
#include "state/app.h"

namespace kelvorin::fuzz {

using Reader = std::function<files::ReadOutcome(state::App&)>;

inline constexpr std::size_t kWithoutActionsOneIn = 8;

class FuzzApp {
public:
    FuzzApp(std::vector<const char*> forms, Reader reader);
    // Runs the reader on the input; aborts on a breach of the rule.
    void Run(const std::uint8_t* data, std::size_t size);

private:
    // One application in the state every input it meets starts from.
    struct Start {
        bool actions = true;  // the user's actions among the forms made
        std::unique_ptr<platform::ScriptedPlatform> platform;
        std::unique_ptr<state::App> app;
        std::optional<forms::RuntimeSnapshot> shown;
        state::SharedVariables shared;
        std::string folder;
    };

    void Build(Start& start) const;
    void PutBack(Start& start) const;
    Start& StartFor(const std::uint8_t* data, std::size_t size);

    std::vector<std::string> forms_;  // forms to show and actions, in order
    std::string program_file_;        // empty: the input is chosen in a dialog
    Reader reader_;
    std::vector<Start> starts_;  // with the actions first
};

}  // namespace kelvorin::fuzz
