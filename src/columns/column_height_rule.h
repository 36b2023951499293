#pragma once
// When the focus leaves the actual height box of Form18: a height below an
// unbraced height is copied into that box, and the focus goes there. Plane
// D1 first; plane D2 only for a wood column.

#include <string>
#include <string_view>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

void RunHeightRule(state::App& app, forms::Form& form18);

// The message of a height below the unbraced height of a plane ("D1", "D2"),
// which " OK Calculate" gives too.
std::string HeightBelowUnbracedMessage(std::string_view plane);

}  // namespace kelvorin::columns
