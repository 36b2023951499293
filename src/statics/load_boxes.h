#pragma once
// The load boxes of the criteria form as numbers. An overhanging beam
// carries its overhang loads in the last slots, measured from R2: point
// loads 4 and 5 (F, G) and partial loads 3 and 4 (K, L).

#include <array>

namespace kelvorin::statics {

inline constexpr int kPointSlots = 6;
inline constexpr int kPartialSlots = 5;
// Slots below these lie on the backspan of an overhanging beam.
inline constexpr int kBackspanPointSlots = 4;
inline constexpr int kBackspanPartialSlots = 3;

struct PointLoadBox {
    double total = 0;  // PT, lb
    double live = 0;   // LPT, lb
    double at = 0;     // DIS, ft
};

struct PartialLoadBox {
    double total = 0;  // PAR, plf
    double live = 0;   // LPAR, plf
    double start = 0;  // BEGP, ft
    double end = 0;    // ENDP, ft
};

struct LoadBoxes {
    double uniform = 0;       // UNIF, plf
    double uniform_live = 0;  // LUNIF, plf
    std::array<PointLoadBox, kPointSlots> points{};
    std::array<PartialLoadBox, kPartialSlots> partials{};
};

}  // namespace kelvorin::statics
