#pragma once
// The custom values form's commands: the size buttons, "OK Calc" (the
// values checked, then the size buttons sized: SCL by repeated checks,
// custom wood by the selection form's activation, a round timber checked at
// once) and "OK Test" (the values and the size checked, then the member
// tested and reported). Both search or test only criteria "OK Calculate"
// accepted and nobody changed since; otherwise they ask for "OK Calculate".

#include "custom/ok_checks.h"
#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void InstallCustomValuesCommands(state::App& app, forms::Form& form2);

// "OK Calc" and "OK Test" on their buttons, running these checks.
void InstallOkCommands(state::App& app, forms::Form& form2, OkChecks checks = {});

// "OK Calc".
void EnterCustomValues(state::App& app, const OkChecks& checks = {});

// "OK Test".
void TestCustomSize(state::App& app, const OkChecks& checks = {});

}  // namespace kelvorin::custom
