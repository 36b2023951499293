#pragma once
// The test report's four size step buttons: "Depth +", "Depth -",
// "Breadth +" and "Breadth -". Each steps the member under test to its
// neighbouring size, checks it, refills the report and sets which of the
// four may be used next.
//
// A step on criteria changed since "OK Calculate" accepted them asks for
// "OK Calculate" and changes nothing, as "OK Test" does.
//
// A step whose check is refused or does not complete puts back the size
// texts it wrote, the results of the member before it and the buttons'
// states, and does not refill: the report never shows the member before
// under the new size.

#include "report/member_checks.h"
#include "report/size_step_rules.h"
#include "state/app.h"

namespace kelvorin::report {

enum class MemberKind { CustomRound, CustomRectangular, Scl, SpeciesGroup };
MemberKind KindOfMember(state::App& app);

void StepDepthUp(state::App& app, const MemberChecks& checks = {});
void StepDepthDown(state::App& app, const MemberChecks& checks = {});
void StepBreadthUp(state::App& app, const MemberChecks& checks = {});
void StepBreadthDown(state::App& app, const MemberChecks& checks = {});

// The four buttons' enabled states as they stand, and set.
StepButtons ReadStepButtons(state::App& app);
void WriteStepButtons(state::App& app, const StepButtons& buttons);

}  // namespace kelvorin::report
