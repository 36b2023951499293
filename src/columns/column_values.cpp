/*
 * Fills Form18's column value tables from the constant rows, fills its species list and selects
 * the first species, and connects the form's material and group options, species list, bracing
 * option, Ke button and file buttons to their handlers. The tables are copies held in the App
 * state, which is where the species handler looks names up.
 */
#include "columns/column_values.h"

#include "columns/bracing_and_mode.h"
#include "columns/column_value_rows.h"
#include "columns/material_options.h"
#include "columns/species_choice.h"
#include "columns/species_lists.h"
#include "columns/value_group_options.h"
#include "files/column_post_values_file.h"

namespace kelvorin::columns {

void LoadColumnValues(state::App& app, forms::Form& form18)
{
    state::ColumnValueTables& tables = app.column.value_tables;
    // The tables must be filled before the list index is set below, because that selection runs
    // the species lookup against these tables.
    tables.timber.assign(TimberColumnRows().begin(), TimberColumnRows().end());
    tables.dimension.assign(DimensionColumnRows().begin(), DimensionColumnRows().end());

    forms::Control& combo = form18.Ctl("ColSpeciesCombo");
    FillSpeciesList(combo, SpeciesList::PostAndTimber);
    combo.SetListIndex(FirstSpeciesPosition(app));  // runs the species handler
}

void WireColumnValueOptions(state::App& app, forms::Form& form18)
{
    // Each handler is called with the App captured by reference and the form that owns the clicked
    // control, so the App must outlive the form's controls.
    const auto wire = [&form18](const char* name, void (*handler)(state::App&, forms::Form&), state::App& a) {
        form18.Ctl(name).on_click = [&a, handler](forms::Control& c) { handler(a, c.form()); };
    };
    wire("WoodButton", WoodChosen, app);
    wire("SteelButton", SteelChosen, app);
    wire("FramingButton", DimensionLumberChosen, app);
    wire("StringerButton", BeamAndStringerChosen, app);
    wire("TimberButton", PostAndTimberChosen, app);
    wire("ColSpeciesCombo", SpeciesChosen, app);
    wire("ResetKf", FullyBracedChanged, app);
    form18.Ctl("SheathHelpNote").on_click = [&app](forms::Control&) { ShowSheathingNote(app); };
    // Each click replaces cModeText with the next text in the Ke cycle, worked out from the text
    // the box currently holds.
    form18.Ctl("Modeadjbutton").on_click = [](forms::Control& c) {
        forms::Control& ke = c.form().Ctl("cModeText");
        ke.SetText(NextKeText(ke.Text()));
    };
    form18.Ctl("SavePostbutton").on_click = [&app](forms::Control&) { files::SaveColumnPostValues(app); };
    form18.Ctl("Loadpostbutton").on_click = [&app](forms::Control&) { files::OpenColumnPostValues(app); };
}

}  // namespace kelvorin::columns
