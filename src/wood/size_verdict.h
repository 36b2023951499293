#pragma once
// The one verdict on a checked wood size: the searches propose only sizes
// it passes and the test report shows its status, so a proposed size
// never fails on the report.
//
// A size passes when its check completed and bending (S >= S required,
// beam stability within its limit), shear (F'v >= |fv|), and the total,
// live and overhang deflections (magnitude within the allowance) all hold.
// Under NDS 1997 a sawn member that fails shear alone may pass as a
// no-splits member: twice F'v (of Fv 90 for Southern Pine) against fv.

#include "state/app.h"
#include "wood/wood_beam_check_outcome.h"

namespace kelvorin::wood {

struct SizeVerdict {
    bool completed = false;  // the check ran to its end for this size
    bool bending = false;
    bool shear = false;
    bool shear_as_no_splits = false;  // shear passes only as a no-splits member
    bool total_deflection = false;
    bool live_deflection = false;
    bool overhang_total_deflection = false;
    bool overhang_live_deflection = false;

    bool Passes() const
    {
        return completed && bending && (shear || shear_as_no_splits) && total_deflection && live_deflection &&
               overhang_total_deflection && overhang_live_deflection;
    }
};

// Judges the shared results of the last check; changes nothing.
SizeVerdict JudgeSize(state::App& app, const CheckOutcome& outcome);

// The adjusted shear value a no-splits member is judged by under NDS 1997
// (twice F'v, F'v of Fv 90 for Southern Pine), or 0 where the rule does
// not apply to the member.
float NoSplitsFvPrime(state::App& app);

}  // namespace kelvorin::wood
