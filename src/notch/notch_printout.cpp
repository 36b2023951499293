#include "notch/notch_printout.h"

namespace kelvorin::notch {

void DesignTessivanePrintForm(state::App& app, forms::Form& form)
{
    (void)app;
    form.SetCaption("TessivanePrintForm");
}

void WireNotchPrinting(state::App& app, forms::Form& form)
{
    (void)app;
    (void)form;
}

}  // namespace kelvorin::notch
