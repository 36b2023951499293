#include "criteria/accepted_criteria.h"

#include "platform/message.h"

namespace kelvorin::criteria {

void AcceptCriteria(state::App& app) { app.session.criteria_accepted = true; }

void ForgetAcceptedCriteria(state::App& app) { app.session.criteria_accepted = false; }

bool CriteriaAccepted(const state::App& app) { return app.session.criteria_accepted; }

bool TestableCriteria(state::App& app)
{
    if (CriteriaAccepted(app)) return true;
    app.platform().ShowMessage(kCalculateFirst, platform::MsgIcon::Information);
    app.form("Form1").Show();
    return false;
}

}  // namespace kelvorin::criteria
