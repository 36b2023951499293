#pragma once
// The load calculators of the criteria form: the tributary calculator's
// "Clear" and green letter, the partial loads' PSF panel, and the "PSF" and
// "PLF" buttons that step through the five default load pairs.

#include <array>
#include <string>
#include <string_view>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

// A default load pair as texts, compared and copied as they stand.
struct LoadPair {
    std::string live;
    std::string total;
};
using LoadPairs = std::array<LoadPair, 5>;

// The pairs as the default settings form's boxes hold them; while that form
// is not loaded, as the program defaults record writes them ("0" unset).
LoadPairs DefaultLoadPairs(state::App& app);

// What a click of "PSF" or "PLF" does to its (live, total) pair of boxes.
struct PairStep {
    enum class Kind { WritePair, EmptyBoth, Keep };
    Kind kind = Kind::Keep;
    int pair = 0;  // WritePair only
};
PairStep NextPairStep(const LoadPairs& pairs, std::string_view live, std::string_view total);

// A pair with no total ("0" or empty) and no live load ("0" or empty).
bool PairUnset(const LoadPair& pair);

// The PSF panel's buttons and the double-click that erases it.
void InstallPsfPanel(forms::Form& form);

}  // namespace kelvorin::criteria
