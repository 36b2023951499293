#pragma once
// Handing a data record to the report header form, and taking it away.

#include "state/app.h"

namespace kelvorin::records {

// Sets the record kind that the report header form prints and saves; its
// next activation fills its boxes from that record.
void HandOverRecord(state::App& app, state::RecordKind kind);

// Leaving a road (Exit Columns, a new beam) takes its records away: the
// report header form closes with them, so that none of its commands is
// left on screen to act on a record that is gone.
void CloseReportHeader(state::App& app);

}  // namespace kelvorin::records
