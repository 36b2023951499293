#pragma once
// NDS adjustment factors of a wood member that do not come from a table
// look-up alone: the round member's size and form factors, and the wet
// service and incising factors with their exceptions.

#include <string_view>

#include "state/nds_edition.h"

namespace kelvorin::wood {

// The custom values form's member options as the check counts them: only
// while "Custom Beam Values" is the material group, and "Round" only
// together with the timber option. In every other group all are off.
struct CustomMemberOptions {
    bool round = false;          // "5x+ Timbers" with "Round"
    bool timbers = false;        // "5x+ Timbers (rectangular and round) "
    bool glulam_beams = false;   // "Glu-Lam Beams"
    bool glulam_headers = false;  // "Glu-Lam Headers"
    // " Use So. Pine 1-3/8" laminations" with "Glu-Lam Beams".
    bool southern_pine_laminations = false;
};

// Form factor of a round member: 1.18, or 1.0 under NDS 2005 and later.
double RoundFormFactor(const state::NdsEdition& nds);

// Size factor of a round member of diameter D (in.): above 13.5 in. the
// factor of the square of equal area, (12 / sqrt(0.7854 D^2))^(1/9), at
// most 1.0; otherwise 1.0.
float RoundSizeFactor(float diameter);

struct ServiceFactorInput {
    std::string_view size_class;  // "2x", "4x", "6x" or "GLB"
    bool wet = false;             // " Wet Use"
    bool southern_pine_group = false;
    bool incised = false;
    bool nds1997 = false;  // NDS 1997 in force
    float fb = 0;          // reference Fb, psi
    float cf = 0;          // size factor
};

struct ServiceFactors {
    float cm_fb = 1.0f;
    float cm_fv = 1.0f;
    float cm_fc_perp = 1.0f;
    float cm_e = 1.0f;
    float ci_fb = 1.0f;
    float ci_e = 1.0f;
    float ci_fv = 1.0f;
};

// Wet service factors of the size class (dry: 1.0), with sawn lumber of
// Fb x CF up to 1150 psi keeping CM 1.0 for Fb and wet Southern Pine
// timbers CM 1.0 for Fc-perp; then the incising factors of sawn members
// (NDS 1997: 0.85, 0.95, 1.0 for Fb, E, Fv; otherwise 0.8, 0.95, 0.8).
ServiceFactors ComputeServiceFactors(const ServiceFactorInput& input);

}  // namespace kelvorin::wood
