#pragma once
// The "<>" button beside Form18's load duration box steps Cd through
// 1.00, 1.15 and 1.25 (value_cycle.h).

#include <string>
#include <string_view>

#include "forms/form.h"

namespace kelvorin::columns {

std::string NextDurationText(std::string_view now);

void WireDurationCycle(forms::Form& form18);

}  // namespace kelvorin::columns
