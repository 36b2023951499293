#pragma once
// The application: owns the platform it runs on, every form, the shared
// variables (SharedVariables, one value that can be kept and put back) and
// the tables. Procedures take it explicitly; a test builds a
// fresh one over a scripted platform.

#include <string_view>

#include "forms/runtime.h"
#include "platform/platform.h"
#include "state/shared_variables.h"

namespace kelvorin::state {

class App : public SharedVariables {
public:
    explicit App(platform::Platform& platform);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    platform::Platform& platform() const { return *platform_; }
    forms::FormRuntime& forms() { return forms_; }
    // The form of that name; the first reference loads it hidden.
    forms::Form& form(std::string_view name) { return forms_.Get(name); }

private:
    platform::Platform* platform_;
    forms::FormRuntime forms_;
};

// Registers every form of the program with its design; defined beside the
// forms themselves.
void RegisterForms(App& app);

}  // namespace kelvorin::state
