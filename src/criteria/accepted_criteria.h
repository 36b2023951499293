#pragma once
// Whether the criteria form still holds the criteria the last "OK Calculate"
// accepted. The member checks read the criteria form's boxes and options
// as they stand, so a member is tested only against criteria that were
// calculated and not changed since: a change (the criteria-changed reset),
// a criteria file loaded, the criteria form's own undoing of the load
// rewrites and every new "OK Calculate" forget them until a calculation
// completes again.

#include "state/app.h"

namespace kelvorin::criteria {

inline constexpr const char* kCalculateFirst =
    "The criteria on Criteria Form1 have changed since they were last calculated.  Please click 'OK Calculate' "
    "on Criteria Form1, then test the member again.";

// "OK Calculate" accepted the criteria the form holds: it hands the beam on.
void AcceptCriteria(state::App& app);
// The criteria form no longer holds the criteria last accepted.
void ForgetAcceptedCriteria(state::App& app);
bool CriteriaAccepted(const state::App& app);

// For the member tests: true when the criteria are accepted; otherwise
// asks for "OK Calculate" and brings the criteria form to the front.
bool TestableCriteria(state::App& app);

}  // namespace kelvorin::criteria
