#pragma once
// Handing a data record to the report header form, and taking it away.

#include "state/app.h"

namespace kelvorin::records {

// Sets the record kind that the report header form prints and saves; its
// next activation fills its boxes from that record.
void HandOverRecord(state::App& app, state::RecordKind kind);

// Whether the report header form holds the record of a "Load and Print..."
// run still going on: its close and print then end the run. A record handed
// over by any other road is left as such, whatever flag was left standing.
bool HeaderServesLoadAndPrint(const state::App& app);

// Leaving a road (Exit Columns, a new beam) takes its records away: the
// report header form closes with them, so that none of its commands is
// left on screen to act on a record that is gone.
void CloseReportHeader(state::App& app);

// Whether the record form that the report header form has in hand is
// loaded (an unloaded one holds no record).
bool HandedRecordLoaded(state::App& app);

}  // namespace kelvorin::records
