/*
 * Works out the NDS factors that need more than a table row: the round member's form factor by
 * edition and its size factor by diameter, and the wet service and incising factors. The service
 * factors start at 1.0; the wet table row overrides them, the two exceptions override that, and
 * incising of sawn classes comes last and is independent of wetness.
 */
#include "wood/adjustment_factors.h"

#include <cmath>

#include "numbers/checked_math.h"
#include "wood/wet_service_table.h"

namespace kelvorin::wood {
namespace {

// Of the size classes the input carries, only "GLB" is not sawn.
bool IsSawn(std::string_view size_class) { return size_class == "2x" || size_class == "4x" || size_class == "6x"; }

bool IsDimension(std::string_view size_class) { return size_class == "2x" || size_class == "4x"; }

void ApplyWetService(const ServiceFactorInput& input, ServiceFactors& factors)
{
    if (!input.wet) return;
    // Every member carries one of the four size classes; any other text
    // stays dry rather than take a row it does not have.
    if (const auto wet = LookUpWetService(input.size_class)) {
        factors.cm_fb = wet->cm_fb;
        factors.cm_fv = wet->cm_fv;
        factors.cm_fc_perp = wet->cm_fc_perp;
        factors.cm_e = wet->cm_e;
    }
    const float fb_cf = numbers::Store(static_cast<double>(input.fb) * input.cf);
    // The exception applies only where the wet row gave 0.85. Fb x CF is held as Single before the
    // comparison. Example: Fb 1000 psi and CF 1.1 give 1100 psi, within 1150, so CM for Fb returns
    // to 1.0.
    if (factors.cm_fb == 0.85f && IsDimension(input.size_class) && fb_cf <= 1150.0f) factors.cm_fb = 1.0f;
    // This is reached only for wet members, because of the early return above.
    if (input.southern_pine_group && input.size_class == "6x") factors.cm_fc_perp = 1.0f;
}

}  // namespace

double RoundFormFactor(const state::NdsEdition& nds)
{
    const auto edition = nds.Current();
    // With no current edition the older 1.18 applies.
    return edition && *edition >= state::Nds::E2005 ? 1.0 : 1.18;
}

float RoundSizeFactor(float diameter)
{
    // Exactly 13.5 in. keeps 1.0. Example: D 20 in. gives sqrt(0.7854 x 400) = 17.72, 12 / 17.72 =
    // 0.677, and 0.677^(1/9) = 0.958.
    if (!(diameter > 13.5f)) return 1.0f;
    const double d = diameter;
    const double factor = std::pow(12.0 / std::sqrt(0.7854 * d * d), 1.0 / 9.0);
    return factor > 1.0 ? 1.0f : numbers::Store(factor);
}

ServiceFactors ComputeServiceFactors(const ServiceFactorInput& input)
{
    ServiceFactors factors;
    ApplyWetService(input, factors);
    if (input.incised && IsSawn(input.size_class)) {
        // Incising is set after the wet factors, so the two families never overwrite each other.
        factors.ci_fb = input.nds1997 ? 0.85f : 0.8f;
        factors.ci_e = 0.95f;
        factors.ci_fv = input.nds1997 ? 1.0f : 0.8f;
    }
    return factors;
}

}  // namespace kelvorin::wood
