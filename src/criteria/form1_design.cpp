/*
 * Builds the criteria form in two passes. First the design functions add every control with its
 * place and content, and the client size is set. Then the install functions attach handlers to
 * those controls. The design pass has to run first: InstallForm1Events, for one, fetches the
 * identification boxes by name with Ctl, so it needs them to exist already.
 */
#include "criteria/form1_design.h"

#include "criteria/form1_events.h"
#include "criteria/form1_layout.h"
#include "criteria/form1_wiring.h"
#include "statics/load_diagram.h"
#include "criteria/tributary_calculator.h"
#include "statics/ok_calculate.h"

namespace kelvorin::criteria {

void DesignForm1(state::App& app, forms::Form& form)
{
    // Until the first activation names the edition.
    form.SetCaption(" Kelvorin Criteria Form 1  Visit our website  ");
    design::DesignMenus(form);
    design::DesignIdentification(form);
    design::DesignSpanRow(form);
    design::DesignSpanTypes(form);
    design::DesignUniformLoad(form);
    design::DesignPointLoads(form);
    design::DesignPartialLoads(form);
    design::DesignHipsPanel(form);
    design::DesignMultiSpanPanel(form);
    design::DesignLimits(form);
    design::DesignPsfPanel(form);  // opens over the limits
    design::DesignWoodOptions(form);
    design::DesignSteelPanel(form);
    design::DesignCommands(form);
    design::DesignSpeciesGroups(form);
    // Sets the client area to 13320 by 7440 twips. The hidden species groups start at top 7440, so
    // they lie just below this area.
    form.SetClientSize(design::kClientWidth, design::kClientHeight);

    // From here on every handler is installed on controls that the calls above have already added.
    InstallForm1Events(app, form);
    InstallForm1Menus(app, form);
    InstallMaterialGroup(app, form);
    InstallSpanTypes(app, form);
    InstallDesignOptions(app, form);
    InstallLoadEntry(app, form);
    InstallQuickTips(app, form);
    InstallLoadCalculators(app, form);
    InstallUnbalancedLoads(app, form);
    InstallTributaryCalculator(app, form);
    statics::InstallOkCalculate(app, form);
    InstallEntryRules(app, form);
    InstallHipsAndValleys(app, form);
    statics::InstallDiagramButtons(app, form);
}

}  // namespace kelvorin::criteria
