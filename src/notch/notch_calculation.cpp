#include "notch/notch_calculation.h"

namespace kelvorin::notch {

void ClearNotchResults(state::App& app)
{
    app.notch.results_ready_flag = 0;
}

void WireNotchCalculation(state::App& app, forms::Form& form)
{
    (void)app;
    (void)form;
}

}  // namespace kelvorin::notch
