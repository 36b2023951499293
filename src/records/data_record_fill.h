#pragma once
// The fill of the beam data record form: runs on each activation of Form6
// and rebuilds its labels from the beam last calculated and tested.

#include "state/app.h"

namespace kelvorin::records {

enum class FillOutcome {
    Filled,  // every label written for the current beam
    Kept,    // keep mode: the record holds the texts it had
    Failed,  // a value could not be computed: the record is back to its design
};

// Fills Form6 (full fill or keep mode), then runs the load-and-print and
// return steps.
FillOutcome FillDataRecord(state::App& app);

inline constexpr const char* kTestAgain =
    "The beam was calculated again or other sizes were checked since this test report was made.  Please test the "
    "member again, then select it.";

// The test report's commands that put its member into the data record, on
// criteria that stand: where the shared results are no longer the report's
// (a new "OK Calculate", a size search since), says so and true; the
// command must not show the record.
bool RefuseReportOfOtherResults(state::App& app);

// A command that shows the data record form where it would keep its texts
// (no test report stands for the current beam) while it holds none: the
// form would show its design captions as a record. Shows that there is no
// data (or, when the report's member was tested on criteria changed since,
// asks for "OK Calculate" with the criteria form in front) and true; the
// command must not show the form.
bool RefuseEmptyRecordShowing(state::App& app);

}  // namespace kelvorin::records
