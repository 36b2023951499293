#pragma once
// The size and volume factors of an SCL member and the load factor KL of
// the volume factor. Pure: faults throw numbers::ArithmeticError.

#include <array>
#include <cstdint>
#include <optional>

namespace kelvorin::scl {

// (12 / d)^x, in double.
double SclSizeFactor(double depth, double exponent);

// The glulam-type volume factor, uncapped:
// (12/d)^(1/10) (21/L)^(1/10) (5.125/b)^(1/10) KL.
double SclVolumeFactor(double depth, double span, double breadth, double kl);

// What KL reads of the criteria form and "OK Calculate".
struct LoadFactorInput {
    bool nds1997 = false;
    bool overhang_or_multiple_spans = false;
    double point_load_total = 0;    // lb
    double partial_load_total = 0;  // lb
    double uniform_load = 0;        // plf
    double span = 0;                // ft
    std::array<double, 6> point_at{};   // ft
    double point_load0 = 0;             // lb
    double point_load1 = 0;
};

// 1.09 for a load at midspan, 0.96 for equal loads at the third points
// (NDS 1997 only), else 1.0.
double SclLoadFactor(const LoadFactorInput& input);

}  // namespace kelvorin::scl
