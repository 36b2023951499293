/*
 * Puts Form18 into its wood or its steel layout by running a fixed list of small control changes,
 * each inside its own error trap. A failing control is reported with the option's message and the
 * rest of the layout is still applied. Wood turns on the strength boxes, species list and
 * wood-only controls and reruns the species lookup. Steel fixes Fy and E, clears and disables the
 * wood options and hides the wood-only controls. Each option ends by showing or hiding the two
 * steel info controls.
 */
#include "columns/material_options.h"

#include <array>
#include <functional>
#include <initializer_list>

#include "columns/column_criteria_form.h"
#include "columns/species_choice.h"
#include "shell/error_trap.h"

namespace kelvorin::columns {
namespace {

constexpr const char* kWoodError = "Error at wood column button";
constexpr const char* kSteelError = "Error at steel column button";

using Step = std::function<void()>;

// Each step trapped on its own: a failing one is reported and the next runs.
void RunSteps(state::App& app, const char* message, std::initializer_list<Step> steps)
{
    // The result of each trapped step is ignored, so the loop always goes on to the next step.
    for (const Step& step : steps) shell::RunTrappedStep(app, message, step);
}

// The controls only a wood column has.
constexpr std::array<const char*, 6> kWoodOnly{"CusColLabel", "ValueTypeFrame", "ColTypeFrame",
                                              "Label3",      "Label10",        "cD2text"};

}  // namespace

void WoodChosen(state::App& app, forms::Form& f)
{
    // show and enable build deferred steps that touch the control only when RunSteps calls them,
    // so a missing control fails inside its own trap.
    const auto show = [&f](const char* name, bool visible) { return [&f, name, visible] { f.Ctl(name).SetVisible(visible); }; };
    const auto enable = [&f](const char* name) { return [&f, name] { f.Ctl(name).SetEnabled(true); }; };
    RunSteps(app, kWoodError,
             {[&] { f.SetCaption(WoodColumnCaption(app)); },
              show("ColIncised", true),
              [&] { f.Ctl("ColIncised").SetValue(std::int16_t{0}); },
              [&] { SpeciesChosen(app, f); },
              enable("cFcText"),
              enable("cEtext"),
              [&] { f.Ctl("Label16").SetCaption("Fc II"); },
              show("ColSpeciesCombo", true),
              show("Panel3D2", true),
              enable("cWetButton"),
              enable("cDurText"),
              [&] { f.Ctl("cDurText").SetText("1.00"); },
              enable("DurAdjbutton"),
              [&] { f.Ctl("DurAdjbutton").SetCaption("<>"); }});
    // The wood-only controls are trapped one at a time with the same message, so one missing name
    // does not stop the others.
    for (const char* name : kWoodOnly) shell::RunTrappedStep(app, kWoodError, show(name, true));
    RunSteps(app, kWoodError, {show("SteelInfoLabel", false), show("SteelInfoTitle", false)});
}

void SteelChosen(state::App& app, forms::Form& f)
{
    const auto show = [&f](const char* name, bool visible) { return [&f, name, visible] { f.Ctl(name).SetVisible(visible); }; };
    const auto disable = [&f](const char* name) { return [&f, name] { f.Ctl(name).SetEnabled(false); }; };
    const auto clear = [&f](const char* name) { return [&f, name] { f.Ctl(name).SetValue(std::int16_t{0}); }; };
    // Steel selects TimberButton and writes Fy "36,000" and E "29" before disabling both boxes, so
    // they show fixed values. Duration is reset to "1.00", and its adjust button is emptied and
    // disabled.
    RunSteps(app, kSteelError,
             {[&] { f.SetCaption(" Kelvorin Column Criteria Form 1"); },
              [&] { f.Ctl("TimberButton").SetValue(true); },
              [&] { f.Ctl("Label16").SetCaption("Fy"); },
              [&] { f.Ctl("cFcText").SetText("36,000"); },
              [&] { f.Ctl("cEtext").SetText("29"); },
              disable("cFcText"),
              disable("cEtext"),
              show("ColSpeciesCombo", false),
              show("Panel3D2", false),
              clear("cWetButton"),
              disable("cWetButton"),
              show("ColIncised", false),
              clear("ColIncised"),
              [&] { f.Ctl("cDurText").SetText("1.00"); },
              disable("cDurText"),
              [&] { f.Ctl("DurAdjbutton").SetCaption(""); },
              disable("DurAdjbutton")});
    // Steel columns have one unbraced height.
    for (const char* name : kWoodOnly) shell::RunTrappedStep(app, kSteelError, show(name, false));
    // Only steel shows these two info controls; choosing wood hides them again in its last step.
    RunSteps(app, kSteelError, {show("SteelInfoLabel", true), show("SteelInfoTitle", true)});
}

}  // namespace kelvorin::columns
