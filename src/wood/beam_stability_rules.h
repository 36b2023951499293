#pragma once
// The NDS rules behind the beam stability routines: the lu/d classes, the
// effective length table, the load patterns, FbE and the CL formula.
// Faults throw numbers::ArithmeticError.

#include <string_view>

#include "wood/beam_stability.h"

namespace kelvorin::wood::stability {

enum class LengthClass { UpTo7, UpTo14, Over14 };  // lu/d: <= 7, <= 14.3, above

// The class of lu/d, the ratio held as Single.
LengthClass ClassOf(float lu, float depth);

enum class LoadRow { SpanUniformOnly, OverhangUniform, OverhangPoint, AnyOther };

// The effective length Le (in.) of the table row and class.
double EffectiveLength(LoadRow row, LengthClass length_class, float lu, float depth);

// The span carries its uniform load and nothing else.
bool UniformLoadOnly(const StabilityLoads& loads);
// One overhang partial load, or two that end together at the overhang's end.
bool OverhangUniformPattern(const StabilityLoads& loads, float overhang_length);
// One overhang point load, or two at the same position (same text).
bool OverhangPointPattern(const StabilityLoads& loads);

// RB = sqrt(d / b^2 x Le).
double SlendernessRatio(float depth, float breadth, float le);

// The slenderness flags: RB above 50 for the span, 50 or more for the
// overhang (the two rules differ on purpose).
bool SpanRbOver50(double rb);
bool OverhangRbOver50(double rb);

float KbEOf(std::string_view size_class);

enum class FbERule { KbE, Nds2005 };
FbERule RuleOf(const std::optional<state::Nds>& edition);

// FbE = E' 10^6 x KbE / RB^2 (KbE rule), or 1.20 E'min / RB^2 with E'min
// taken as 0.5285 E' (glulam), 0.4674 E' (MEL, MSR) or 0.3653 E'.
float CriticalBucklingValue(FbERule rule, const StabilityInput& input, double rb, float kb_e);

struct ClTerms {
    float fb_e_ratio = 0;
    float term_a = 0;
    float term_a_squared = 0;
    float term_b = 0;
    float cl = 0;  // at most 1
};

// CL = (1 + F) / 1.9 - sqrt(((1 + F) / 1.9)^2 - F / 0.95), F = FbE / Fb*,
// each term held as Single.
ClTerms StabilityFactor(float fb_e, float fb_star);

}  // namespace kelvorin::wood::stability
