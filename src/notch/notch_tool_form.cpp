/*
 * Builds FormTessivane. All the design parts come first, because the wiring steps that follow work
 * on the controls the parts create by name. The load hook is set last. ShowNotchTool puts the tool
 * in place of Form1.
 */
#include "notch/notch_tool_form.h"

#include "notch/notch_calculation.h"
#include "notch/notch_commands.h"
#include "notch/notch_diagrams.h"
#include "notch/notch_entry_rules.h"
#include "notch/notch_geometry.h"
#include "notch/notch_help.h"
#include "notch/notch_member.h"
#include "notch/notch_printout.h"
#include "notch/notch_tool_design.h"

namespace kelvorin::notch {

void DesignFormTessivane(state::App& app, forms::Form& form)
{
    form.SetCaption("Kelvorin     Tessivane for Notched Wood Members");
    design::DesignNotchToolMenus(form);
    design::DesignHeadingFrame(form);
    design::DesignMemberFrame(form);
    design::DesignNotchFrame(form);
    design::DesignReportFrame(form);
    design::SetNotchToolTips(form);
    form.SetClientSize(design::kToolClientWidth, design::kToolClientHeight);

    AttachNotchDiagrams(form);
    WireNotchEntryRules(app, form);
    WireNotchHelp(app, form);
    WireNotchCommands(app, form);
    WireNotchGeometry(app, form);
    WireNotchMember(app, form);
    WireNotchCalculation(app, form);
    WireNotchPrinting(app, form);
    // app is captured by reference, so it must outlive the form for the load to run.
    form.on_load = [&app](forms::Form& tool) { LoadFormTessivane(app, tool); };
}

void ShowNotchTool(state::App& app)
{
    app.form("FormTessivane").Show();
    // Form1 is hidden only after the tool is shown.
    app.form("Form1").Hide();
}

}  // namespace kelvorin::notch
