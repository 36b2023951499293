#pragma once
// Small pieces the walk's choices share: what a user can act on, a step on
// a control, a chance.

#include <random>
#include <string>

#include "forms/form.h"
#include "walks/walk_script.h"

namespace kelvorin::testing {

inline bool Usable(const forms::Control& control) { return control.EffectivelyVisible() && control.EffectivelyEnabled(); }

inline Step On(const forms::Form& form, const forms::Control& control, std::string action, std::string text = "")
{
    return {form.Name(), control.Name(), control.Index(), std::move(action), std::move(text), ""};
}

template <typename Random>
bool Chance(Random& random, double p)
{
    return std::bernoulli_distribution(p)(random);
}

}  // namespace kelvorin::testing
