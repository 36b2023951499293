#pragma once
// The fixed data of the SCL products of the custom values form's list:
// breadth texts, depth series with their neighbours, size factor
// exponents, densities, repetitive member factors and the products that
// take a volume factor. Every lookup is a pure function; texts are
// compared exactly (whole text, case and blanks significant).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvorin::scl {

inline constexpr std::int16_t kNoProduct = -1;

// The breadth in inches of a breadth text such as "(2) 1-3/4x".
std::optional<float> SclBreadthInches(std::string_view breadth_text);

struct SclDepth {
    float depth = 0;                  // in
    std::string next_larger_text;     // empty when none
    float next_smaller_depth = 0;     // in, 0 when none
    std::string next_smaller_text;    // empty when none
};

// The depth and its neighbours in the series the text was found in: the
// product's own series first (product 22's by the breadth text), then the
// general one.
std::optional<SclDepth> SclDepthLookup(std::int16_t product, std::string_view breadth_text,
                                       std::string_view depth_text);

// The size factor exponent at a depth (in.); none for the volume-factor
// products, for no product and for the two custom products (whose
// exponent is the form's box).
std::optional<double> SclSizeFactorExponent(std::int16_t product, double depth);

bool SclIsCustomProduct(std::int16_t product);

// plf per square inch of section; none for no product.
std::optional<float> SclSelfWeightFactor(std::int16_t product);

float SclRepetitiveFactor(std::int16_t product, bool repetitive_use);

bool SclUsesVolumeFactor(std::int16_t product);

}  // namespace kelvorin::scl
