#pragma once
// The test report's overall status, from its six status panels: "Fail"
// when any reads exactly "Fail", empty when the bending status is empty,
// else "OK". Empty, never "OK", while the last fill has not completed.

#include <string>

#include "state/app.h"

namespace kelvorin::report {

std::string ReportStatusSummary(state::App& app);

}  // namespace kelvorin::report
