#pragma once
// The arithmetic of the hips-and-valleys calculator, apart from the form: the
// roof plan, the roof-slope adjustment of the dead loads and the uniform load
// that stands for the load rising from R1 to R2. Values are evaluated in
// double and rounded once where the calculator stores a Single; a value
// beyond the Single range throws numbers::ArithmeticError.

#include <string>

namespace kelvorin::criteria::hips {

// W x 1.0264 / L as a uniform load gives the largest moment of a load
// rising uniformly to W over L, 2 W L / (9 sqrt 3), to 0.01 %.
inline constexpr double kEquivalentUniformFactor = 1.0264;

// The panel's four loads: roof psf (live plus dead, live) and the optional
// uniform plf along the beam (live plus dead, live).
struct PanelLoads {
    double total = 0;
    double live = 0;
    double uniform_total = 0;
    double uniform_live = 0;
};

// The plan rectangle of sides a and b: its area (sq ft) and diagonal (ft).
float PlanArea(double a, double b);
float PlanDiagonal(double a, double b);

// Share of the plan that loads the beam: a quarter per checked triangle.
double AreaFraction(int checkedAreas);

// 1 / cos(arctan(pitch / 12)), taken as the sloped length over the plan
// length, each rounded to a Single.
float SlopeFactor(double pitch, float length);

// The two total loads with their dead part multiplied by the slope factor,
// as the calculator writes them ("##.0#").
struct SlopeAdjustedTexts {
    std::string total;
    std::string uniform_total;
};
SlopeAdjustedTexts AdjustForSlope(const PanelLoads& typed, float slopeFactor);

// What the calculator stores from the loads: the weights of the triangular
// load (lb) and the equivalent uniform loads over the span (plf).
struct TriangleLoads {
    float weight = 0;
    float live_weight = 0;
    double uniform = 0;
    double uniform_live = 0;
};
TriangleLoads ComputeTriangleLoads(const PanelLoads& loads, float area, double fraction, float span);

}  // namespace kelvorin::criteria::hips
