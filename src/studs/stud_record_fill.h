#pragma once
// The stud data record's rebuild: each time Form28 becomes active it is
// filled again from the stud panel of the column criteria form and the
// results of the last stud check. The statuses, ratios and "Status:" line
// are the stud verdict's, judged on the unrounded results.

#include <string>

#include "state/app.h"

namespace kelvorin::studs {

enum class StudRecordFill { Filled, Failed };

inline constexpr const char* kStudRecordError = "Error loading Wind/Stud Report Form";

// Every label is a step of its own: a step that fails shows
// kStudRecordError, leaves its label as it was and the rebuild goes on.
// Failed when any step failed.
StudRecordFill RebuildStudRecord(state::App& app);

// The selection line: breadth, depth, species and spacing as the panel
// holds them (three blanks before the species with repetitive use, two
// without).
std::string StudSelectionLine(state::App& app);

// The conditions line: the edition in force by its year, repetitive use,
// and the two load duration factors.
std::string StudConditionsLine(const state::App& app);

}  // namespace kelvorin::studs
