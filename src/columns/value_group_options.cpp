/*
 * Handles the choice of value group on Form18. Dimension lumber enables the built-up buttons,
 * picks the 4x solid one and disables plain solid. The two timber groups reverse that and also
 * hide the reset and sheathing controls. Each choice clears the Fc and E boxes, refills the
 * species list keeping its text, then looks up values for that text.
 */
#include "columns/value_group_options.h"

#include "columns/species_choice.h"
#include "columns/species_lists.h"
#include "shell/error_trap.h"

namespace kelvorin::columns {
namespace {

void EmptyValueBoxes(forms::Form& form18)
{
    form18.Ctl("cFcText").SetText("");
    form18.Ctl("cEtext").SetText("");
}

// Both timber groups: only solid sawn 6x+ columns, without the sheathed
// face of built-up ones.
void TimberGroupChosen(state::App& app, forms::Form& form18, SpeciesList list, TimberFc fc)
{
    EmptyValueBoxes(form18);
    forms::Control& resetKf = form18.Ctl("ResetKf");
    resetKf.SetVisible(false);
    resetKf.SetValue(std::int16_t{0});  // a tick cleared empties L1
    form18.Ctl("ResetLabel").SetVisible(false);
    form18.Ctl("SheathHelpNote").SetVisible(false);

    forms::Control& solid = form18.Ctl("CSolidButton");
    solid.SetValue(true);
    solid.SetEnabled(true);
    for (const char* name : {"cSolid4xbutton", "CNailedButton", "CBoltedButton"}) form18.Ctl(name).SetEnabled(false);

    forms::Control& combo = form18.Ctl("ColSpeciesCombo");
    RefillSpeciesListKeepingText(combo, list);
    LookUpTimberValues(app, form18, combo.Text(), fc);
}

}  // namespace

void DimensionLumberChosen(state::App& app, forms::Form& form18)
{
    for (const char* name : {"CNailedButton", "CBoltedButton", "cSolid4xbutton"}) form18.Ctl(name).SetEnabled(true);
    form18.Ctl("cSolid4xbutton").SetValue(true);
    form18.Ctl("CSolidButton").SetEnabled(false);
    EmptyValueBoxes(form18);

    // Southern Pine has no dimension lumber values.
    forms::Control& combo = form18.Ctl("ColSpeciesCombo");
    // A Southern Pine text is emptied here, so it is not carried through the refill into the
    // lookup.
    for (const char* pine : {"Southern Pine Select", "Southern Pine #1", "Southern Pine #2"})
        if (combo.Text() == pine) combo.SetText("");

    RefillSpeciesListKeepingText(combo, SpeciesList::DimensionLumber);
    LookUpDimensionValues(app, form18, combo.Text());
}

void BeamAndStringerChosen(state::App& app, forms::Form& form18)
{
    TimberGroupChosen(app, form18, SpeciesList::BeamAndStringer, TimberFc::BeamsAndStringers);
}

void PostAndTimberChosen(state::App& app, forms::Form& form18)
{
    // Only the post and timber choice runs inside the error trap, under this message; the beam and
    // stringer choice does not.
    shell::RunTrappedStep(app, "Error at Post & timber selection", [&] {
        TimberGroupChosen(app, form18, SpeciesList::PostAndTimber, TimberFc::PostsAndTimbers);
    });
}

}  // namespace kelvorin::columns
