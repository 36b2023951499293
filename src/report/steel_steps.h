#pragma once
// The test report's steel step buttons: "Previous" and "Next" replace the
// shape under test by its neighbour in the steel selection form's pick list
// and run the steel check, which refills the report. A check that does not
// complete puts back the shape, the step texts, the size labels and the
// buttons' states. A step that would test a shape on criteria changed since
// "OK Calculate" accepted them asks for "OK Calculate" and changes nothing.

#include "state/app.h"
#include "steel/steel_checks.h"

namespace kelvorin::report {

inline constexpr const char* kCannotMoveBack =
    "Kelvorin is unable to move back. Please return to the Steel Selection (Form 2) to adjust your selection";
inline constexpr const char* kCannotMoveForward =
    "Kelvorin is unable to move forward. Please return to the Steel Selection (Form 2) to adjust your selection";

void StepSteelBack(state::App& app, const steel::SteelCheck& check = steel::SteelCalc);
void StepSteelForward(state::App& app, const steel::SteelCheck& check = steel::SteelCalc);

}  // namespace kelvorin::report
