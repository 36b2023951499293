#pragma once
// The rules that follow one box of the stud panel into others: the wind
// bands that chain from one to the next, the repetitive-use options that
// follow the spacing, and the axial duration button's cycle.

#include <string>
#include <string_view>

#include "forms/form.h"

namespace kelvorin::studs {

// After a change of WindB: a load above 0 starts band B where band A ends.
void ChainBandB(forms::Form& form18);
// After a change of WindC: a load above 0 starts band C where band B ends;
// whatever band C holds, a stud height above 0 ends it at the top.
void ChainBandC(forms::Form& form18);

// After a change of the spacing: both options unticked; RepIBCCheck
// enabled up to 16 in., RepWindStud up to 24 in.
void SpacingOptions(forms::Form& form18);
// Click of RepWindStud: RepIBCCheck unticked, and enabled only while the
// repetitive use is ticked and the spacing is above 0 and up to 16 in.
void IbcOptionRule(forms::Form& form18);

// The text the "<>" button writes after the axial duration box's text:
// 1.0, 1.15, 1.25, 1.6 and round again; a text that is not wholly one of
// those numbers starts again at "1.0".
std::string NextAxialDurationText(std::string_view now);

}  // namespace kelvorin::studs
