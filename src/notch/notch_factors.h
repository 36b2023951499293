#pragma once
// The adjustment factors of the shear at a notch: Fv' = Fv CM Ch CD Cvr.
//   CM, wet service: sawn members under 5 in. 0.97, sawn members of 5 in. or
//     more 1.0, glu-lam 0.875; 1.0 in dry service.
//   Ch, shear stress factor: 1 in every edition the tool offers (the
//     no-splits doubling belongs to older editions).
//   CD, load duration: by the duration list, 1.0, 1.15, 1.25, 0.9.
//   Cvr, shear reduction: glu-lam 0.72 at notches (NDS 5.3.10), else 1.

#include <cstdint>

#include "notch/notch_kinds.h"

namespace kelvorin::notch {

// CM of a member in wet service; b is the breadth (a round member's
// diameter).
double WetServiceFactor(MemberType member, double breadth);

inline constexpr int kShearStressFactor = 1;

// CD at a position of the duration list; position 0 (1.0) for none.
double LoadDurationFactor(std::int16_t durationIndex);

// Cvr at a notch.
double ShearReductionFactor(MemberType member);

inline constexpr double kGlulamShearReduction = 0.72;

}  // namespace kelvorin::notch
