#include "notch/notch_tool_form.h"

#include "notch/notch_calculation.h"
#include "notch/notch_diagrams.h"
#include "notch/notch_geometry.h"
#include "notch/notch_member.h"
#include "notch/notch_printout.h"

namespace kelvorin::notch {

void DesignFormTessivane(state::App& app, forms::Form& form)
{
    form.SetCaption("Kelvorin     Tessivane for Notched Wood Members");
    AttachNotchDiagrams(form);
    WireNotchGeometry(app, form);
    WireNotchMember(app, form);
    WireNotchCalculation(app, form);
    WireNotchPrinting(app, form);
}

void ShowNotchTool(state::App& app)
{
    (void)app;
}

}  // namespace kelvorin::notch
