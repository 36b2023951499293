#pragma once
// The SCL products of the custom values form's list, in list order: the
// list position is the product index the SCL rules are keyed by.

#include <array>
#include <cstdint>

namespace kelvorin::custom {

inline constexpr std::array<const char*, 26> kSclProducts{
    "2.0E BC Versa-Lam 2800",        "2.0E BC Versa-Lam 3100",         "1.9E TJ Microllam LVL",
    "2.0E TJ Parallam W.S. PSL",     "2.0E TJ Parallam E.S. PSL",      "2.1E PW LVL",
    "2.1E BL onCenter LVL",          "1.9E LP SolidStart LVL",         "2.0E LP SolidStart LVL",
    "1.5E LP SolidStart LVL",        "1.3E TJ TimberStrand LSL",       "Disc. 1.5E TJ TimberStrand LSL",
    "1.55E TJ TimberStrand LSL",     "20F-1.6E CC NordicLam LSL",      "24F-1.9E CC NordicLam LSL",
    "30F-2.2E CC NordicLam LSL",     "2.0E WF West Fraser LVL",        "1.8E WF West Fraser LVL",
    "1.7E WF West Fraser LVL",       "1.3E WF West Fraser LVL",        "1.5E RFP RigidLam LVL",
    "2.0E RFP RigidLam LVL",         "2.1E RB Rosboro BigBeam LSL",    "Custom SCL #1",
    "Custom SCL #2",                 "1.8E RB Rosboro X-Beam GLB"};

// The product limited to 5/16 in. of deflection at 7-1/4 in. deep or less.
inline constexpr std::int16_t kTimberStrand13E = 10;

}  // namespace kelvorin::custom
