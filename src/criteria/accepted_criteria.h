#pragma once
// The criteria that "OK Calculate" has accepted, and whether the criteria
// form still holds them.
//
// Two questions are asked of them. The data record's load diagram needs the
// beam alone: the span type, the span and every load box, as the
// calculation left them (its slope and spacing adjustments included); a
// change on the form, typed back, holds them again, a new beam or another
// acceptance does not. The member checks read every box and option of the
// criteria form as it stands, so a member is tested only against criteria
// that were calculated and not changed since: a change (the
// criteria-changed reset), a criteria file loaded, the criteria form's own
// undoing of the load rewrites and every new "OK Calculate" forget them
// until a calculation completes again.

#include <cstdint>

#include "state/app.h"

namespace kelvorin::criteria {

inline constexpr const char* kCalculateFirst =
    "The criteria on Criteria Form1 have changed since they were last calculated.  Please click 'OK Calculate' "
    "on Criteria Form1, then test the member again.";

// "OK Calculate", once the beam is analysed: a new acceptance.
void AcceptCriteria(state::App& app);
// A new beam, or a calculation that starts changing the results: nothing
// is accepted.
void ForgetAcceptedCriteria(state::App& app);
// A change on the criteria form: its members are not to be tested until
// "OK Calculate" accepts it again (the beam's acceptance number stays).
void MarkCriteriaChanged(state::App& app);
// The form gave back the loads as typed (it divides out the spacing and
// slope factors the calculation applied): no member is tested on them, but
// they are still the accepted beam's, as the user typed them.
void MarkLoadsGivenBack(state::App& app);

// The number of the last acceptance while the criteria form holds the beam
// it accepted; 0 when nothing was accepted or the form holds another beam.
std::uint32_t HeldAcceptance(state::App& app);
// After the form's own rewrite of the boxes that keeps the beam (its
// activation gives back the loads as typed): the accepted beam is the form
// as it now stands, under the same number.
void RetakeAcceptedCriteria(state::App& app);

// Whether a member may be tested against the criteria form as it stands.
bool CriteriaAccepted(state::App& app);
// Whether the criteria form holds what "OK Calculate" accepted, give or
// take its own giving back of the loads as typed: what a report and a data
// record of the accepted beam may read from it.
bool AcceptedCriteriaStand(state::App& app);
// Every member check, as it starts: its results replace the shared ones.
// A search checks sizes to propose them, a test the member a report shows.
void NoteMemberCheck(state::App& app, bool search);
// The check noted last completed: its results are its member's.
void NoteMemberCheckCompleted(state::App& app);
// Whether the shared results are a member's test on the criteria that
// "OK Calculate" accepted and that still stand: what a test report may be
// filled from. Before anything was accepted a test's results count.
bool TestedMemberStands(state::App& app);

// For the member tests: true when the criteria are accepted; otherwise
// asks for "OK Calculate" and brings the criteria form to the front.
bool TestableCriteria(state::App& app);

}  // namespace kelvorin::criteria
