#pragma once
// The fill of the beam data record form: runs on each activation of Form6
// and rebuilds its labels from the beam last calculated and tested.

#include "state/app.h"

namespace kelvorin::records {

// Fills Form6 (full fill or keep mode), then runs the load-and-print and
// return steps.
void FillDataRecord(state::App& app);

}  // namespace kelvorin::records
