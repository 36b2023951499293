#pragma once
// A data record form that no fill and no load has written still shows its
// design captions, and a record form that was unloaded holds nothing at
// all. Such a form holds no record, and nothing may print, save or copy it
// as one: referring to an unloaded form would load its design anew.

#include <string>
#include <string_view>

#include "state/app.h"

namespace kelvorin::records {

// The first line of every message that finds the record form empty.
inline constexpr const char* kNoDataOnRecord = "There is no data on the data record.";
// Where the data record was asked for and there is none to show.
inline const std::string kNoRecordToShow =
    std::string(kNoDataOnRecord) + "\r\rPlease begin by calculating a beam or loading a Data Record.";

// The data record form of that kind.
std::string_view RecordFormOf(state::RecordKind kind);

// Whether the record form of that kind holds no record: never filled nor
// loaded, or not loaded at all (asked without loading it).
bool RecordIsBlank(state::App& app, state::RecordKind kind);

// Shows kNoDataOnRecord when the record form of that kind holds no record;
// true when it did, and the command must do nothing more.
bool RefuseBlankRecord(state::App& app, state::RecordKind kind);

}  // namespace kelvorin::records
