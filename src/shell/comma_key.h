#pragma once
// The key rule of number boxes that take no thousands separators: a typed
// comma never reaches the box, and the user is told why (no beep).

#include <cstdint>

#include "state/app.h"

namespace kelvorin::shell {

// Key press: discards a comma and says so; every other key passes.
void RefuseCommaKey(state::App& app, std::int16_t& keyAscii);

}  // namespace kelvorin::shell
