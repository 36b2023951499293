#pragma once
// Handing a data record to the report header form.

#include "state/app.h"

namespace kelvorin::records {

// Sets the record kind that the report header form prints and saves; its
// next activation fills its boxes from that record.
void HandOverRecord(state::App& app, state::RecordKind kind);

}  // namespace kelvorin::records
