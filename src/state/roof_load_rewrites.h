#pragma once
// The hips-and-valleys calculator's slope rewrites of its two total-load
// boxes: what it wrote and what was typed there before. The criteria form
// puts the typed text back on its return, and the criteria file stores it,
// only while the box still holds the written text.

#include <string>

namespace kelvorin::state {

struct RoofLoadRewrite {
    std::string written;  // empty: no rewrite stands
    std::string typed;
};

struct RoofLoadRewrites {
    RoofLoadRewrite inc_tl;       // Form1.IncTL
    RoofLoadRewrite inc_unif_tl;  // Form1.IncUnifTL
};

}  // namespace kelvorin::state
