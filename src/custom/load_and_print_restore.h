#pragma once
// "Load and Print..." through the custom values form: the member of the
// loaded criteria record put back into the form, then "OK Calc" and "OK
// Test" pressed as the user would, so that the test report comes up and
// goes on by itself. The restore runs once: a refusal, or a check that
// does not bring up the report, ends "Load and Print..." and leaves the
// form to the user.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::custom {

void RestoreLoadedMember(state::App& app, forms::Form& form2);

}  // namespace kelvorin::custom
