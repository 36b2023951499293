// Random walks over the whole program, as a user acts on whatever window is
// on screen in whatever order: from fixed seeds, each a program driven by
// random actions and answers with the walker's checks after every action.
// KELVORIN_WALK_SEEDS and KELVORIN_WALK_STEPS run more seeds and longer
// walks than the suite does; KELVORIN_WALK_FIRST_SEED starts elsewhere, and
// KELVORIN_WALK_SURVEY prints what the walks met (actions, forms, the
// figure checks and why some could not be made, error traps with the steps
// that first led to each), KELVORIN_WALK_LOG every walk's steps.

#include <cstdlib>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "walks/walker.h"

namespace kelvorin::testing {
namespace {

int Setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

template <typename Map>
void Add(Map& into, const Map& from)
{
    for (const auto& [key, value] : from) into[key] += value;
}

TEST(RandomWalks, EveryWindowLeftOnScreenIsSafeToActOn)
{
    // About a minute under the sanitizers.
    const int seeds = Setting("KELVORIN_WALK_SEEDS", 40);
    const int steps = Setting("KELVORIN_WALK_STEPS", 500);
    const int first = Setting("KELVORIN_WALK_FIRST_SEED", 1);
    const bool survey = std::getenv("KELVORIN_WALK_SURVEY") != nullptr;
    std::map<std::string, int> actions, forms, figures;
    std::map<std::string, TrapMet> traps;
    int failed = 0;
    for (int seed = first; seed < first + seeds; ++seed) {
        Walker walker(static_cast<std::uint64_t>(seed));
        if (!walker.Walk(steps)) {
            ++failed;
            ADD_FAILURE() << walker.failure();
        }
        if (std::getenv("KELVORIN_WALK_LOG") != nullptr) {
            std::cout << "seed " << seed << ":\n";
            for (const Step& step : walker.log()) std::cout << "  " << ToLine(step) << "\n";
        }
        Add(actions, walker.actionsRun());
        Add(forms, walker.formsActedOn());
        Add(figures, walker.figureChecks());
        for (const auto& [message, met] : walker.trapsMet()) {
            TrapMet& all = traps[message];
            if (all.count == 0) all = met;
            else all.count += met.count;
        }
    }
    if (!survey) return;
    std::cout << seeds << " walks of " << steps << " actions, " << failed << " failed\nactions:";
    for (const auto& [action, count] : actions) std::cout << " " << action << " " << count << ";";
    std::cout << "\nforms acted on:";
    for (const auto& [form, count] : forms) std::cout << " " << form << " " << count << ";";
    std::cout << "\nfigure checks:\n";
    for (const auto& [outcome, count] : figures) std::cout << "  " << count << " x " << outcome << "\n";
    std::cout << "error traps met:\n";
    for (const auto& [message, met] : traps) {
        std::cout << "  " << met.count << " x \"" << message << "\" first on seed " << met.seed << " at step "
                  << met.steps.size() << ", after:\n";
        for (std::size_t i = met.steps.size() > 12 ? met.steps.size() - 12 : 0; i < met.steps.size(); ++i)
            std::cout << "      " << ToLine(met.steps[i]) << "\n";
    }
}

}  // namespace
}  // namespace kelvorin::testing
