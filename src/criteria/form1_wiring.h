#pragma once
// The behaviour of the criteria form's control families, each installed on
// the designed controls by the family's own file.

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

// Numeric entry rules of every box: change rule, comma, Insert key, focus.
void InstallEntryRules(state::App& app, forms::Form& form);
// Load entry: erasing loads by their letters.
void InstallLoadEntry(state::App& app, forms::Form& form);
// The material group list, the hidden group options and the steel panel.
void InstallMaterialGroup(state::App& app, forms::Form& form);
// The span-type options and their panels.
void InstallSpanTypes(state::App& app, forms::Form& form);
// Duration, deflection limits, pitch, wet, incised, repetitive use, spacing,
// self weight.
void InstallDesignOptions(state::App& app, forms::Form& form);
// The quick-tip buttons and the "Distance" label's tip.
void InstallQuickTips(state::App& app, forms::Form& form);
// The tributary calculator's "Clear" and letter, "PSF", "PLF", the PSF panel.
void InstallLoadCalculators(state::App& app, forms::Form& form);
// The unbalanced-load buttons of an overhanging beam.
void InstallUnbalancedLoads(state::App& app, forms::Form& form);
// The hips-and-valleys panel: its boxes, area checks and "OK" calculator.
void InstallHipsAndValleys(state::App& app, forms::Form& form);

}  // namespace kelvorin::criteria
