#include "studs/stud_check.h"

namespace kelvorin::studs {

void WireStudCheck(state::App& app, forms::Form& form)
{
    (void)app;
    (void)form;
}

StudCheckOutcome RunStudCheck(state::App& app)
{
    (void)app;
    return {StudCheckEnd::Failed, {}, {}};
}

void LoadStudColumnThenCalc(state::App& app)
{
    (void)app;
}

void CalcThenSaveStudColumn(state::App& app)
{
    (void)app;
}

}  // namespace kelvorin::studs
