#pragma once
// The test report form's own handlers: its activation (centring, the
// controls that fit the member, the step buttons' first state, the fill,
// the stored status, Load-and-Print), "OK  Select Member", " Add Notes" and
// the two help messages.

#include "state/app.h"

namespace kelvorin::report {

inline constexpr const char* kReportHelp =
    "TEST REPORT\r\r"
    "'Actual' is the actual Section Modulus, Area and calculated Deflection for the member selected.\r\r"
    "'Critical' is the calculated Section Modulus where the member will fail in bending, the calculated Area at "
    "which the member will fail in Shear, and the limiting Deflection criteria for live and dead loads as set on "
    "form 1.\r\r"
    "'Ratio' is the ratio of Actual to Critical where the beam will fail when greater than 100%, (when the member's "
    "actual properties go beyond the allowable).";
inline constexpr const char* kUnbalancedLoadsHelp =
    "UNBALANCED LOADS\r\r"
    "Overhanging beams should be tested for unbalanced loads in three variations.\r\r"
    "1. Backspan and overhang with full dead and live loads applied.\r\r"
    "2. Same as No.1 but with live loads removed from the backspan.\r\r"
    "3. Same as No.1 but with live loads removed from the overhang.\r\r"
    "Compare the moment, shear, and deflection for the critical case.  Also be aware of a possible UPLIFT condition "
    "at the left reaction R1.";

void ActivateReport(state::App& app);
void SelectMember(state::App& app);

}  // namespace kelvorin::report
