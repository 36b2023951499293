#pragma once
// The next smaller size check: would the next smaller standard depth of
// the member, same breadth and grade, pass bending, shear and deflection
// too? It reuses the member's design values, F'v and deflections (scaled
// by the moments of inertia) and reworks only what the depth changes.
// Faults throw numbers::ArithmeticError.

#include "state/beam_analysis.h"
#include "wood/required_section.h"

namespace kelvorin::wood {

// The statics of the applied loads, from "OK Calculate".
struct AppliedStatics {
    float r1_total = 0;  // lb
    float r2_total = 0;
    float max_moment = 0;     // ft-lb
    float max_moment_at = 0;  // ft from R1
    float design_moment = 0;  // ft-lb
    float overhang_moment = 0;
};

struct SmallerSection {
    float depth = 0;        // in
    float s = 0;            // in^3
    float a = 0;            // in^2
    float i = 0;            // in^4
    float self_weight = 0;  // plf, always carried
    float r1 = 0;           // lb
    float r2 = 0;
    float m = 0;           // ft-lb, span
    float m_overhang = 0;  // ft-lb, at R2 of an overhang
};

struct SmallerMember {
    float breadth = 0;             // in
    float depth = 0;               // in, the next smaller depth
    float self_weight_factor = 0;  // plf per square inch
    float slope_factor = 0;
};

// Section, self weight (also when the criteria neglect it), reactions and
// moments of the smaller depth. shear supplies the span type, loads and
// span; its member fields are not read.
SmallerSection ComputeSmallerSection(const SmallerMember& member, const ShearInput& shear,
                                     const AppliedStatics& statics);

// The member's F'b rule with the smaller depth's factors.
struct SmallerBendingFactors {
    float fb = 0;
    float cr = 0;
    float cd = 0;
    float cm_fb = 0;
    float ci_fb = 0;
    float cf_smaller = 0;          // size factor, or volume factor (glulam, SCL)
    float cl = 0;                  // CLNextSmaller
    float overhang_cl = 0;         // OverhangCLNextSmaller
    bool lesser_of_cl_cv = false;  // LesserOfClCvFlag -1
    bool scl = false;              // an SCL product (criteria group 7)
};

// Whether the product the rule starts from is 0: the check then stops.
bool HasZeroSmallerProduct(const SmallerBendingFactors& f);

// Sawn: Fb Cr CD CM Ci CFsmaller x the lesser CL. Glulam: Fb Cr CD CM x
// the least of both CLs and CFsmaller capped at 1. SCL: its own rule with
// CFsmaller in place of CF, or of CV capped at 1.
float SmallerFbPrime(const SmallerBendingFactors& f);

// What the smaller depth is judged against: the member's F'v, moment of
// inertia and deflections with their allowances.
struct SmallerJudgement {
    float fb_prime = 0;  // the smaller depth's F'b
    float fv_prime = 0;
    float member_inertia = 0;
    bool reduce_shear = false;
    state::Deflections deflections;
};

// Required section, shear stress and scaled deflections of the smaller
// depth; true when all six checks pass.
bool SmallerDepthPasses(const SmallerSection& section, const ShearInput& shear, const SmallerJudgement& judgement);

}  // namespace kelvorin::wood
