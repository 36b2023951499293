#pragma once
// Whether a column criteria box holds a number. The boxes read as a
// locale-aware number conversion does: a number as numbers::IsNumeric
// takes it, whose whole part may group its thousands with commas in
// threes ("36,000", the steel preset of Fc). A comma anywhere else
// ("1,6", "36,", ",5") makes no number, nor do currency signs and the
// "&H"/"&O" forms, whose value the boxes would not read as shown. The
// value of a box is numbers::ReadNumber, so "36,000" is worth 36.

#include <string_view>

namespace kelvorin::columns {

bool IsNumericEntry(std::string_view text);

}  // namespace kelvorin::columns
