#pragma once
// The load-position checks of the "Load Diagram" button, those of "OK
// Calculate" with its own texts and a few differences: no questions, no
// checks of the other criteria, and the end of every partial load within
// the span.

#include <cstdint>
#include <optional>
#include <string>

#include "forms/form.h"

namespace kelvorin::statics {

// The first failing check: its message and the box to mend.
struct DiagramRefusal {
    std::string message;
    std::string box;
    std::int16_t index = -1;
};

std::optional<DiagramRefusal> CheckDiagramLoads(forms::Form& form1);

}  // namespace kelvorin::statics
