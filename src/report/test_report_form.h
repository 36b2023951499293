#pragma once
// The test report form Form5 ("Report Form 3") as far as the wood beam
// check needs it: the form the check shows at the end of a test. The
// report's contents, its buttons and menus belong to the test report.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::report {

void DesignForm5(state::App& app, forms::Form& form);

}  // namespace kelvorin::report
