#pragma once
// Reading Form18's criteria: the value of a box (the number its text starts
// with, numbers::ReadNumber) and whether an option or check box is on.

#include <string_view>

#include "forms/form.h"

namespace kelvorin::columns {

double ValueOf(forms::Form& form18, std::string_view box);
bool IsOn(forms::Form& form18, std::string_view control);

}  // namespace kelvorin::columns
