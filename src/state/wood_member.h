#pragma once
// The wood member under test and the standard sizes around it, as the wood
// check leaves them for the report, the searches and the step buttons.

#include <cstdint>
#include <string>

namespace kelvorin::state {

struct MemberSection {
    float breadth = 0;  // in, net; the diameter of a round timber
    float depth = 0;    // in, net
    // "2x", "4x", "6x" or "GLB": the member family and the value table key.
    std::string size_class;
    float s = 0;            // section modulus, in^3
    float a = 0;            // area, in^2
    float i = 0;            // moment of inertia, in^4
    float self_weight = 0;  // plf
};

// The neighbouring standard depths of the member under test. The SCL
// calculation writes the first three for its products too.
struct SizeSearchState {
    std::string next_larger_size_text;  // depth text, empty for none
    float next_smaller_depth = 0;       // in, net; 0 for none
    std::string next_smaller_size_text;  // depth text, empty for none
    // -1 when the next smaller depth passes as well.
    std::int16_t next_smaller_passes_flag = 0;
    float fb_prime_smaller = 0;  // psi, F'b of the next smaller depth
};

}  // namespace kelvorin::state
