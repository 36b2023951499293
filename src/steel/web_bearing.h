#pragma once
// The web and bearing checks of a steel beam, for the data record: the
// bearing at each reaction and under each point load.

#include "state/app.h"

namespace kelvorin::steel {

enum class WebBearingEnd { Completed, NoShape, Failed };

// ComputeWebBearing: the bearing at the reactions and under the point loads
// of the shape under test, for the data record only. Without a shape row
// nothing is computed.
WebBearingEnd ComputeWebBearing(state::App& app);

}  // namespace kelvorin::steel
