#include "wood/required_section.h"

#include "numbers/checked_math.h"

namespace kelvorin::wood {
namespace {

using numbers::Divide;
using numbers::Store;

// Round members carry shear over their circle: 4/3 as the program writes it.
constexpr double kRoundShearFactor = 1.33333;
constexpr double kRectangularShearFactor = 1.5;

}  // namespace

void ComputeRequiredSection(const RequiredSectionInput& input, RequiredSection& out)
{
    // The overhang moment governs only when it is the larger one.
    double moment = input.m;
    if (input.shear.span_type == statics::SpanType::Overhang && input.m < input.overhang_design_moment) {
        moment = input.overhang_design_moment;
    }
    out.s_req = Store(Divide(moment * 12.0, input.fb_prime));

    out.v = 0;
    out.v_reduced = 0;
    const DesignShear shear = ComputeDesignShear(input.shear);
    out.v = shear.v;
    out.v_reduced = shear.v_reduced;

    const double factor = input.round ? kRoundShearFactor : kRectangularShearFactor;
    const double used = input.reduce_shear ? out.v_reduced : out.v;
    out.fv_actual = Store(Divide(factor * used, input.a));
    out.a_req = Store(Divide(factor * used, input.fv_prime));
}

}  // namespace kelvorin::wood
