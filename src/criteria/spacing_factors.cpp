/*
 * Returns the factor of the first spacing option that is on, in table order; 0 when repetitive use
 * is off or hips and valleys is on.
 */
#include "criteria/spacing_factors.h"

#include "criteria/criteria_reading.h"

namespace kelvorin::criteria {

double SpacingFactorOf(forms::Form& form1)
{
    if (!IsOn(form1, "Rep") || IsOn(form1, "IncButton")) return 0;
    for (const SpacingFactor& spacing : kSpacingFactors) {
        if (IsOn(form1, spacing.option)) return spacing.factor;
    }
    return 0;
}

}  // namespace kelvorin::criteria
