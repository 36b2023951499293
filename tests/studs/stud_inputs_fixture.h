#pragma once
// The stud every check test starts from, as the panel holds it: a 2x4
// DF-L #2 stud 8 ft high at 16 in. on centre, 300 plf along the wall and
// wind load A of 20 psf over the whole height, axial CD 1.0, wind CD 1.6,
// repetitive use without the special IBC factor, NDS 2018.

#include "studs/stud_inputs.h"

namespace kelvorin::testing {

inline studs::StudInputs EightFootStud()
{
    studs::StudInputs in;
    in.height = "8";
    in.spacing = "16";
    in.repetitive = true;
    in.ibc = false;
    in.axial_plf = "300";
    in.axial_point = "";
    in.wind = {"20", "", ""};
    in.beg = {"", "", ""};  // BegA's "0" is shown empty
    in.end = {"8", "", ""};
    in.fb = "900";
    in.fc = "1350";
    in.e = "1.6";
    in.species = "DF-L #2";
    in.species_position = 2;
    in.breadth_position = 0;  // 1.5 in.
    in.depth_position = 0;    // 3.5 in.
    in.axial_duration = "1.0";
    in.wind_duration = "1.6";
    in.newer_buckling = true;
    return in;
}

}  // namespace kelvorin::testing
