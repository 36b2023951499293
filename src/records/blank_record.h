#pragma once
// A beam data record form that no fill and no load has written still shows
// its design captions: its span value reads "Label61". Such a form holds no
// record, and nothing may print, save or copy it as one.

#include "state/app.h"

namespace kelvorin::records {

// The first line of every message that finds the record form empty.
inline constexpr const char* kNoDataOnRecord = "There is no data on the data record.";

// Whether the beam data record form holds no record: never filled nor
// loaded, or not loaded at all.
bool BeamRecordIsBlank(state::App& app);

// Shows kNoDataOnRecord when the record form holds no record; true when it
// did, and the command must do nothing more.
bool RefuseBlankBeamRecord(state::App& app);

}  // namespace kelvorin::records
