// The design options of the criteria form: the duration, deflection-limit
// and pitch buttons, the steep-pitch warning, the slope adjustment,
// repetitive use with its spacing, wet use and the shear reduction.
// "Neglect the beam self-weight " and "Incised" have no rule: "OK Calculate"
// reads them as they stand.

#include <array>

#include "criteria/design_options_cycles.h"
#include "criteria/form1_wiring.h"
#include "criteria/material_group_rules.h"
#include "numbers/number_reading.h"

namespace kelvorin::criteria {
namespace {

using forms::Control;
using forms::Form;

constexpr std::array<const char*, 5> kSpacingOptions{"Ctr0", "Ctr12", "Ctr16", "Ctr19", "ctr24"};
constexpr double kSteepestPlainPitch = 24;

// The new text runs the box's entry rule, which resets the selection.
void StepDuration(Form& form)
{
    auto& dur = form.Ctl("Dur");
    dur.SetText(NextDuration(dur.Text()));
}

// The step follows the button alone, not what the boxes hold.
void StepDeflectionLimits(state::App& app, Form& form)
{
    ResetUnlessSuppressed(app);
    const DeflectionLimits limits = DeflectionLimitsAt(app.session.deflection_limit_step);
    if (limits.live) form.Ctl("LMaxDefl").SetText(*limits.live);
    if (limits.total) form.Ctl("MaxDefl").SetText(*limits.total);
    app.session.deflection_limit_step = limits.next_step;
}

void StepPitch(Form& form)
{
    auto& pitch = form.Ctl("Pitchtext");
    if (const auto next = NextPitch(pitch.Text())) pitch.SetText(*next);
}

void WarnOfSteepPitch(state::App& app, const Control& pitch)
{
    if (numbers::ReadNumber(pitch.Text()) <= kSteepestPlainPitch) return;
    app.platform().ShowMessage(
        "Are you sure you want to enter a pitch greater than 24:12 for the rafter slope adjustment?");
}

void SlopeAdjustmentClick(Form& form)
{
    auto& pitch = form.Ctl("Pitchtext");
    const bool adjusted = IsChosen(form.Ctl("Roofbutton"));
    pitch.SetEnabled(adjusted);
    if (!adjusted) pitch.SetText("");
    form.Ctl("IncCalcButton").SetEnabled(true);
}

// Checking always starts without spacing, and repetitive members are taken
// without their self weight until the user says otherwise.
void RepetitiveUseClick(state::App& app, Form& form)
{
    ResetUnlessSuppressed(app);
    if (IsChosen(form.Ctl("Rep"))) {
        form.Ctl("Ctr0").SetValue(true);
        for (const char* name : kSpacingOptions) form.Ctl(name).SetEnabled(true);
        form.Ctl("NoWeight").SetValue(std::int16_t{1});
        return;
    }
    for (const char* name : kSpacingOptions) form.Ctl(name).SetValue(false);
    for (const char* name : kSpacingOptions) form.Ctl(name).SetEnabled(false);
    form.Ctl("NoWeight").SetValue(std::int16_t{0});
}

}  // namespace

void InstallDesignOptions(state::App& app, forms::Form& form)
{
    form.Ctl("Command3D15").on_click = [&form](Control&) { StepDuration(form); };
    form.Ctl("Dadj").on_click = [&app, &form](Control&) { StepDeflectionLimits(app, form); };
    form.Ctl("Command3D28").on_click = [&form](Control&) { StepPitch(form); };
    form.Ctl("Pitchtext").on_lost_focus = [&app](Control& pitch) { WarnOfSteepPitch(app, pitch); };
    form.Ctl("Roofbutton").on_click = [&form](Control&) { SlopeAdjustmentClick(form); };
    form.Ctl("Rep").on_click = [&app, &form](Control&) { RepetitiveUseClick(app, form); };
    const auto resetOnly = [&app](Control&) { ResetUnlessSuppressed(app); };
    for (const char* name : kSpacingOptions) form.Ctl(name).on_click = resetOnly;
    form.Ctl("Wet").on_click = resetOnly;
    form.Ctl("Reducechk").on_click = resetOnly;
}

}  // namespace kelvorin::criteria
