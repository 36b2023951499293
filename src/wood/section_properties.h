#pragma once
// Section modulus, area and moment of inertia of a wood member.

namespace kelvorin::wood {

struct SectionProperties {
    float s = 0;  // section modulus, in^3
    float a = 0;  // area, in^2
    float i = 0;  // moment of inertia, in^4
};

// b x d: S = b d^2 / 6, A = b d, I = b d^3 / 12.
SectionProperties RectangularSection(float breadth, float depth);

// Round member of diameter D with the program's constants: S = 0.0981746
// D^3, A = 0.7854 D^2 (not pi/4), I = 0.0490873 D^4.
SectionProperties RoundSection(float diameter);

}  // namespace kelvorin::wood
