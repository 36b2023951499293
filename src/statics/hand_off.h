#pragma once
// The end of "OK Calculate": the self-weight factor of the material group,
// the next form of the beam road shown, the criteria and busy forms hidden,
// and the flags that kept the member selection cleared.

#include "state/app.h"

namespace kelvorin::statics {

// The selection form for the species groups, the custom values form for SCL
// products and custom values, the steel selection form for steel. The next
// form loads and activates before anything is hidden or cleared.
void HandOff(state::App& app);

}  // namespace kelvorin::statics
