#pragma once
// The web and bearing checks of a steel beam, for the data record: the
// bearing at each reaction and under each point load.

#include "state/app.h"

namespace kelvorin::steel {

// Completed: the outputs hold this shape's bearings.
// NoShape: Form22's StlChoice names no row of the chosen family.
// Failed: the row has no depth, web or flange thickness (the tube
// placeholder "xx"), or a length is no finite Single.
// Neither of the last two is a pass: "Error at web calc" is shown and the
// bearing at R1, R2 and under every point load is 0, never another
// shape's.
enum class WebBearingEnd { Completed, NoShape, Failed };

inline constexpr const char* kWebCalcError = "Error at web calc";

// ComputeWebBearing: for a flitch plate the wood bearing area R / 405 psi at
// each reaction (in^2; the point-load bearings are left as they are); for a
// rolled shape or tube the bearing length at R1, R2 and under each point
// load (in., 0 where there is no load), by web yielding and crippling with
// the 36 ksi coefficients unless "Use 50 ksi Values" is on. R2 is an
// interior support in overhang mode.
WebBearingEnd ComputeWebBearing(state::App& app);

}  // namespace kelvorin::steel
