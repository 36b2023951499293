#include "steel/web_bearing.h"

namespace kelvorin::steel {

// The bearing rules come with the steel shape table.
WebBearingEnd ComputeWebBearing(state::App& /*app*/) { return WebBearingEnd::NoShape; }

}  // namespace kelvorin::steel
