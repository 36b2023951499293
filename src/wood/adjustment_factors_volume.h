#pragma once
// Volume factor CV of glued-laminated members, with its loading
// coefficient KL, and the volume factor of the next smaller depth.

#include <array>
#include <string_view>

#include "state/wood_design_values.h"

namespace kelvorin::wood {

struct VolumeFactorInput {
    std::string_view size_class;  // only "GLB" has a volume factor
    bool overhanging = false;     // the "Overhanging (OH)" span type
    bool glb_multi_span = false;  // GlbMultiSpanFlag
    bool nds1997 = false;         // NDS 1997 in force: KL other than 1.0
    float span_length = 0;        // ft
    float uniform_load = 0;       // plf
    float point_load_total = 0;   // lb
    float partial_load_total = 0;  // lb
    std::array<float, 6> point_load_distances{};  // ft from R1, 0 = no load
    double point_load0 = 0;  // the values of the first two point load boxes
    double point_load1 = 0;
    float last_negative_moment_x = 0;  // ft
    // Southern Pine laminations: exponent 1/20 instead of 1/10.
    bool southern_pine_laminations = false;
    // SCL products: their volume factor is their calculation's own.
    bool scl_group = false;
    float depth = 0;    // in
    float breadth = 0;  // in
    float next_smaller_depth = 0;  // in, 0 for none
};

// KL: 1.09 for one central point load pattern and 0.96 for equal loads
// at the third points, under NDS 1997 only; 1.0 otherwise.
float LoadingCoefficient(const VolumeFactorInput& input);

// Writes CV (at most 1.0), LesserOfClCvFlag and, for a glued-laminated
// member with a smaller depth, CFSmaller (not capped). Members other than
// "GLB" get CV 1.0 and the flag 0; a "GLB" member under the SCL group keeps
// both as they were, capped. A span of 0 throws numbers::ArithmeticError.
void ApplyVolumeFactor(const VolumeFactorInput& input, state::AdjustmentFactors& factors);

}  // namespace kelvorin::wood
