/*
 * Keeps a numbered snapshot of Form1's beam and compares it with the form later. The snapshot
 * holds the text of the fixed load boxes, every member of the load arrays, and each span option as
 * "on" or "off", together with the edition in force. AcceptCriteria takes the snapshot and raises
 * the session flag. MarkCriteriaChanged and MarkLoadsGivenBack lower the flag, and
 * ForgetAcceptedCriteria also drops the snapshot. NoteMemberCheck records the acceptance a check
 * ran under, and TestedMemberStands compares that with the current one.
 */
#include "criteria/accepted_criteria.h"

#include <array>
#include <string>
#include <vector>

#include "platform/message.h"

namespace kelvorin::criteria {
namespace {

// What makes the beam: the statics and the load diagram read these.
constexpr std::array kBeamBoxes{"Span", "UNIF", "LUNIF", "IncTL", "IncLL", "IncUnifTL", "IncUnifLL"};
constexpr std::array kBeamBoxArrays{"PT", "LPT", "DIS", "PAR", "LPAR", "BEGP", "ENDP"};
constexpr std::array kSpanTypeOptions{"SimpleSpanbutton", "OHbutton", "Multibutton", "TwoSpan", "ThreeSpan",
                                      "IncButton"};

// The order is fixed: single boxes, then each array in turn, then the options. Snapshots are
// compared as whole vectors, so the order must never vary between them.
std::vector<std::string> BeamOnForm(forms::Form& form1)
{
    std::vector<std::string> beam;
    for (const char* box : kBeamBoxes) beam.push_back(form1.Ctl(box).Text());
    for (const char* array : kBeamBoxArrays) {
        for (const forms::Control* box : form1.Array(array)) beam.push_back(box->Text());
    }
    for (const char* option : kSpanTypeOptions) beam.push_back(form1.Ctl(option).Value() != 0 ? "on" : "off");
    return beam;
}

// The criteria form, when loaded; a reference would load it afresh.
forms::Form* LoadedForm1(state::App& app)
{
    // Find does not load the form, so an unloaded Form1 gives nullptr.
    forms::Form* form1 = app.forms().Find("Form1");
    return form1 != nullptr && form1->Loaded() ? form1 : nullptr;
}

}  // namespace

void AcceptCriteria(state::App& app)
{
    state::AcceptedCriteria& accepted = app.accepted_criteria;
    // Acceptance numbers start at 1 and rise by one each time, and 0 means nothing is accepted.
    accepted.number = ++accepted.last_number;
    accepted.beam = BeamOnForm(app.form("Form1"));
    accepted.edition = app.nds.Current();
    accepted.edited = false;
    app.session.criteria_accepted = true;
}

void ForgetAcceptedCriteria(state::App& app)
{
    app.accepted_criteria.number = 0;
    app.accepted_criteria.beam.clear();
    MarkCriteriaChanged(app);
}

void MarkCriteriaChanged(state::App& app)
{
    app.session.criteria_accepted = false;
    app.accepted_criteria.edited = true;
}

void MarkLoadsGivenBack(state::App& app) { app.session.criteria_accepted = false; }

std::uint32_t HeldAcceptance(state::App& app)
{
    const state::AcceptedCriteria& accepted = app.accepted_criteria;
    forms::Form* form1 = LoadedForm1(app);
    // Returns 0 when nothing is accepted or Form1 is not loaded.
    if (accepted.number == 0 || form1 == nullptr) return 0;
    // Typing a changed box back to its accepted text makes the snapshots equal again, and the
    // number returns.
    return BeamOnForm(*form1) == accepted.beam ? accepted.number : 0;
}

void RetakeAcceptedCriteria(state::App& app)
{
    // Only the snapshot is renewed, so the acceptance number stays the same.
    if (forms::Form* form1 = LoadedForm1(app)) app.accepted_criteria.beam = BeamOnForm(*form1);
}

namespace {

// The default settings form puts another edition in force at once, while
// the criteria form still shows the one the beam was calculated under.
bool AcceptedEditionStands(state::App& app) { return app.accepted_criteria.edition == app.nds.Current(); }

}  // namespace

bool CriteriaAccepted(state::App& app)
{
    // This needs the session flag, while AcceptedCriteriaStand needs the edited mark clear. After
    // MarkLoadsGivenBack the criteria still stand, but no member may be tested.
    return app.session.criteria_accepted && HeldAcceptance(app) != 0 && AcceptedEditionStands(app);
}

bool AcceptedCriteriaStand(state::App& app)
{
    return !app.accepted_criteria.edited && HeldAcceptance(app) != 0 && AcceptedEditionStands(app);
}

void NoteMemberCheck(state::App& app, bool search)
{
    state::SessionState& session = app.session;
    ++session.member_checks_run;
    session.last_check_searched = search;
    // The acceptance number is recorded only when the criteria stand, and 0 otherwise.
    session.last_check_acceptance = AcceptedCriteriaStand(app) ? app.accepted_criteria.number : 0;
    session.last_check_completed = false;
}

void NoteMemberCheckCompleted(state::App& app) { app.session.last_check_completed = true; }

bool TestedMemberStands(state::App& app)
{
    const state::SessionState& session = app.session;
    const std::uint32_t accepted = app.accepted_criteria.number;
    // A search never counts. With nothing accepted, number 0 matches a check recorded as 0, so a
    // completed test counts before any acceptance.
    return session.last_check_completed && !session.last_check_searched && session.last_check_acceptance == accepted &&
           (accepted == 0 || AcceptedCriteriaStand(app));
}

bool TestableCriteria(state::App& app)
{
    if (CriteriaAccepted(app)) return true;
    // When not accepted, shows the message and brings Form1 forward.
    app.platform().ShowMessage(kCalculateFirst, platform::MsgIcon::Information);
    app.form("Form1").Show();
    return false;
}

}  // namespace kelvorin::criteria
