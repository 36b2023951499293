#pragma once
// Required section and shear of a bending member: the required section
// modulus from the design moment, the design shear V, the shear with the
// loads within one member depth of the supports left out, the actual shear
// stress and the required shear area. Faults (a division by zero, a value
// beyond a Single) throw numbers::ArithmeticError.

#include <array>

#include "statics/load_boxes.h"
#include "statics/span_type.h"

namespace kelvorin::wood {

// What the design shear of one depth depends on.
struct ShearInput {
    statics::SpanType span_type = statics::SpanType::Simple;
    // The load boxes as typed: UNIF, PT at DIS, PAR from BEGP to ENDP.
    statics::LoadBoxes boxes;
    double span_box = 0;     // the Span box, ft (three equal spans read it)
    double inc_uniform = 0;  // IncUnifTL, plf (hips and valleys)
    float depth = 0;         // in
    float self_weight = 0;   // plf
    float r1 = 0;            // lb, with self weight
    float r2 = 0;
    float span_length = 0;                         // ft, L
    float overhang_length = 0;                     // ft
    std::array<float, 2> overhang_partial_ends{};  // PartialLoadEnds 3 and 4, ft
    float increasing_load_w = 0;                   // lb, hips and valleys
    bool nds1997 = false;                          // NDS 1997 takes a load near a support whole
};

struct DesignShear {
    float v = 0;          // lb
    float v_reduced = 0;  // lb, never below 0 nor above v
};

// V and the reduced shear by span type. A reduced shear below 0 or above V
// is no reduction: it is V.
DesignShear ComputeDesignShear(const ShearInput& input);

// The amounts of loads near a support taken out of the reduced shear. x is
// measured from the support, d is the member depth (ft). A point load is
// taken whole under NDS 1997, else in proportion to how near it stands.
double PointLoadNearSupport(double load, double x, double d, bool nds1997);
// The same at the far support R2 of a span L, x measured from R1.
double PointLoadNearFarSupport(double load, double x, double span, double d, bool nds1997);
// A partial load of intensity w from s to e, over its part within d.
double PartialLoadNearSupport(double w, double start, double end, double d);
double PartialLoadNearFarSupport(double w, double start, double end, double span, double d);

struct RequiredSectionInput {
    ShearInput shear;
    float m = 0;                       // ft-lb, with self weight
    float overhang_design_moment = 0;  // ft-lb
    float fb_prime = 0;                // psi
    float fv_prime = 0;                // psi
    float a = 0;                       // in^2
    bool reduce_shear = false;         // "Reduce shear loads at beam ends"
    bool round = false;                // a round member: 1.33333 in place of 1.5
};

struct RequiredSection {
    float s_req = 0;  // in^3
    float v = 0;
    float v_reduced = 0;
    float fv_actual = 0;  // psi
    float a_req = 0;      // in^2
};

// Writes out in order: SReq, then V and VReduced, then fv and the area.
// On a fault the values not yet reached keep what out held.
void ComputeRequiredSection(const RequiredSectionInput& input, RequiredSection& out);

}  // namespace kelvorin::wood
