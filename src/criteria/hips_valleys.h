#pragma once
// The hips-and-valleys panel of the criteria form: its "OK" calculator,
// which turns the roof plan and its loads into a span and uniform loads, and
// the undoing of its roof-slope rewrites when the form comes back.

#include <string>
#include <string_view>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::criteria {

// The "OK" button's calculator (Form1.IncCalcButton). True when it ran to
// its end; false when it refused, having told the user why.
bool RunHipsCalculator(state::App& app);

// Load Criteria, once the reader has filled the criteria form: a hips and
// valleys beam gets its span and loads recomputed from the loaded boxes.
// True when the calculator ran to its end, false when it refused or the
// span type is another.
bool RecalculateLoadedHips(state::App& app);

// On the criteria form's return: each total-load box that still holds the
// slope-adjusted text the calculator wrote gets its typed text back; then
// both rewrites are forgotten. A box typed into since keeps its text.
void RestoreTypedRoofLoads(state::App& app, forms::Form& form);

// The text the criteria file stores for the total-load box "IncTL" or
// "IncUnifTL": the typed text while the box still holds the slope-adjusted
// text the calculator wrote, else the box's own text. A saved adjusted load
// would be adjusted again when the loaded file reruns the calculator.
std::string RoofLoadTextToSave(const state::App& app, forms::Form& form, std::string_view box);

}  // namespace kelvorin::criteria
