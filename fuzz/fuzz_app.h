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

class FuzzApp {
public:
    FuzzApp(std::vector<const char*> forms, Reader reader);
    // Runs the reader on the input; aborts on a breach of the rule.
    void Run(const std::uint8_t* data, std::size_t size);

private:
    void Build();
    void PutBack();
    bool SharedUnchanged() const;

    std::vector<const char*> forms_;
    std::string program_file_;  // empty: the input is chosen in a dialog
    Reader reader_;
    std::unique_ptr<platform::ScriptedPlatform> platform_;
    std::unique_ptr<state::App> app_;
    std::optional<forms::RuntimeSnapshot> shown_;
    state::SharedVariables shared_;
    std::string folder_;
};

}  // namespace kelvorin::fuzz
