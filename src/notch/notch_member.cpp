#include "notch/notch_member.h"

namespace kelvorin::notch {

void WireNotchMember(state::App& app, forms::Form& form)
{
    (void)app;
    (void)form;
}

void FillSpecieCombo(state::App& app, forms::Form& form)
{
    (void)app;
    form.Ctl("SpecieCombo").Clear();
}

}  // namespace kelvorin::notch
