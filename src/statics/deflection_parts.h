#pragma once
// The closed forms the deflection routine superposes, each for one load.
// Lengths in ft as entered; the forms work in inches (Li = 12 L, Ai = 12 a)
// and give inches. Every load's value (or each slice's) is a Single work
// value; the sums are returned in double.

#include "statics/load_boxes.h"

namespace kelvorin::statics {

struct DeflectionBeam {
    double span = 0;      // L, ft
    double overhang = 0;  // a, ft
    double li = 0;        // 12 L, in
    double ai = 0;        // 12 a, in
    double ei = 0;        // E x I, lb-in^2
    float span_squared = 0;     // L^2, ft^2
    float station_step = 0;     // D = L / 200, ft
    float overhang_step = 0;    // G = a / 100, ft
};

DeflectionBeam MakeDeflectionBeam(float span, float overhang, float e_prime, float inertia);

// Station i of a row spaced step apart (ft), rounded to a Single.
float StationAt(float step, int i);

// Whether the station at x lies strictly inside a load from start to end,
// as typed. The stations are rounded multiples of a rounded spacing, so a
// station that stands at a start or end may land a unit above or below
// the typed decimal: one within a few single-precision units of length
// (the span or overhang the stations divide) of it is at that point and
// does not count.
bool StationInsideLoad(double x, double start, double end, double length);

// Equivalent uniform load (lb) of a point load P at d from R1, and the sum
// over the slices of a partial load strictly inside (start, end).
double EquivalentPointLoad(const DeflectionBeam& beam, double p, double d);
double EquivalentPartialLoad(const DeflectionBeam& beam, double q, double start, double end);

// Overhang beam: the upward tip deflection from backspan loads.
double BackspanPointTipLift(const DeflectionBeam& beam, double p, double d);
double BackspanPartialTipLift(const DeflectionBeam& beam, double q, double start, double end);
double BackspanUniformTipLift(const DeflectionBeam& beam, double w);

// Overhang loads, from R2: the tip deflection of a point load at v in. and
// of each slice q x G taken as such a point load; the overhang self weight.
double OverhangPointTip(const DeflectionBeam& beam, double p, double d);
double OverhangPartialTip(const DeflectionBeam& beam, double q, double start, double end);
double OverhangSelfWeightTip(const DeflectionBeam& beam, double ws);

// Overhang loads: the upward deflection of the backspan from their moment.
double OverhangPointUplift(const DeflectionBeam& beam, double p, double d);
double OverhangPartialUplift(const DeflectionBeam& beam, double q, double start, double end);
double OverhangSelfWeightUplift(const DeflectionBeam& beam, double ws);

}  // namespace kelvorin::statics
