#pragma once
// The allowable-value steps of the wood beam check over the application,
// in the order the check runs them: F'v, E' and Fc-perp'; Fb* and beam
// stability; the zero-value guard; F'b. A result beyond a Single throws
// numbers::ArithmeticError for the check's error trap.

#include "state/app.h"
#include "wood/beam_stability.h"

namespace kelvorin::wood {

// FvPrime, EPrime and FcPerpPrime from the reference values and factors.
void ApplyAllowableValues(state::App& app);

// Sets FbStar; then, when the member has a stability case, runs
// ComputeBeamStability (whose messages show as it says), otherwise sets
// CL and OverhangCL to 1 and clears the lengths, ratios and flags.
StabilityRun ApplyBeamStability(state::App& app);

// The zero-value guard: true when a factor or value that enters F'b is 0
// and the check must stop. In test mode it first resets the selection
// form's mouse pointer and shows "Calc module, zero value error!"; in
// pretest mode it shows nothing (the stop is the caller's outcome).
bool StopsOnZeroValue(state::App& app);

// FbPrime from the factors, the volume factor and CL.
void ApplyFbPrime(state::App& app);

}  // namespace kelvorin::wood
