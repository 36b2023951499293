#pragma once
// What the stud check reads from the panel: the boxes' texts as typed, the
// three lists' positions, the two repetitive options and whether the
// edition in force uses the newer buckling constants.

#include <array>
#include <cstdint>
#include <string>

#include "state/app.h"

namespace kelvorin::studs {

// Wind loads A, B and C.
inline constexpr std::size_t kWindLoadCount = 3;

struct StudInputs {
    std::string height;   // ft
    std::string spacing;  // in. on centre
    bool repetitive = false;  // "Apply Repetitive Use Factor Cr"
    bool ibc = false;         // "Complies w/ IBC 2306.2.1 special Cr"
    std::string axial_plf;    // lb per foot of wall
    std::string axial_point;  // lb
    std::array<std::string, kWindLoadCount> wind{};  // psf
    std::array<std::string, kWindLoadCount> beg{};   // ft above the base
    std::array<std::string, kWindLoadCount> end{};   // ft above the base
    std::string fb;  // psi
    std::string fc;  // psi
    std::string e;   // millions of psi
    std::string species;
    std::int16_t species_position = -1;
    std::int16_t breadth_position = -1;
    std::int16_t depth_position = -1;
    std::string axial_duration;
    std::string wind_duration;
    bool newer_buckling = false;  // NDS 2005 or a later edition in force
};

// The panel of Form18 as it stands, and the edition in force.
StudInputs ReadStudInputs(state::App& app);

// The boxes of wind loads A, B and C and their ends, by load.
inline constexpr std::array<const char*, kWindLoadCount> kWindBoxes{"WindA", "WindB", "WindC"};
inline constexpr std::array<const char*, kWindLoadCount> kBegBoxes{"BegA", "BegB", "BegC"};
inline constexpr std::array<const char*, kWindLoadCount> kEndBoxes{"EndA", "EndB", "EndC"};

}  // namespace kelvorin::studs
