#pragma once
// Whether the criteria form holds the beam the beam data record in hand was
// calculated for. The load diagram is drawn from the criteria form, so it
// belongs with the record only then; a record loaded from a file has none.

#include "state/app.h"

namespace kelvorin::records {

bool CriteriaFormHoldsRecordBeam(state::App& app);

}  // namespace kelvorin::records
