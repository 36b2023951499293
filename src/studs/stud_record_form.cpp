#include "studs/stud_record_form.h"

namespace kelvorin::studs {

void DesignForm28(state::App& app, forms::Form& form)
{
    (void)app;
    form.SetCaption("Kelvorin   Wind/Stud Combined Loading Data Record");
}

void WireStudReport(state::App& app, forms::Form& form)
{
    (void)app;
    (void)form;
}

}  // namespace kelvorin::studs
