/*
 * Wires the stud panel of Form18 and fills its species list. WireStudPanel hooks each number box
 * in the table to its entry rule, its further actions, text selection on focus and the comma rule.
 * It also hooks the duration spinner, the repetitive-use box and the species list. ShowStudPanel
 * reveals the panel and calls WindStudSpeciesSetup only while the species list is empty.
 */
#include "studs/stud_panel.h"

#include "criteria/material_group.h"
#include "shell/comma_rule.h"
#include "shell/error_trap.h"
#include "shell/focus_selection.h"
#include "studs/stud_entry_rules.h"
#include "studs/stud_panel_options.h"
#include "studs/stud_species.h"

namespace kelvorin::studs {
namespace {

constexpr const char* kSetupError = "Error at Wind/Stud form 1";

constexpr shell::CommaRefusal kCommaRefusal{.message = "Please do not enter commas as thousand separators."};

// What a box's change does after its entry rule.
void FurtherActions(forms::Form& form, std::string_view box)
{
    // This runs after the entry rule, so the chaining and spacing rules read the text as that rule
    // left it, for example a spacing already rewritten from 0.
    if (box == "WindB") ChainBandB(form);
    else if (box == "WindC") ChainBandC(form);
    else if (box == "WindStudSpacing") SpacingOptions(form);
}

void WireEntryBox(state::App& app, forms::Control& box, const StudEntryBox& rule)
{
    // The handler keeps references to app and to the rule's entry in the table that StudEntryBoxes
    // returns.
    box.on_change = [&app, &rule](forms::Control& changed) {
        RunStudEntryRule(app, changed, rule);
        FurtherActions(changed.form(), rule.name);
    };
    box.on_got_focus = [&app](forms::Control&) { shell::SelectFocusedText(app); };
    // Entries with refuses_comma set get CommaKey::Refused, and the rest get CommaKey::Judged.
    // Both kinds share the one message.
    shell::WireCommaRule(app, box, rule.refuses_comma ? shell::CommaKey::Refused : shell::CommaKey::Judged,
                         kCommaRefusal);
}

}  // namespace

void WireStudPanel(state::App& app, forms::Form& form)
{
    for (const StudEntryBox& rule : StudEntryBoxes()) WireEntryBox(app, form.Ctl(rule.name), rule);
    // Each click writes the next value of the 1.0, 1.15, 1.25, 1.6 cycle into the axial duration
    // box.
    form.Ctl("AxialDurSpinBut").on_click = [](forms::Control& button) {
        forms::Control& duration = button.form().Ctl("AxialDurTextbox");
        duration.SetText(NextAxialDurationText(duration.Text()));
    };
    form.Ctl("RepWindStud").on_click = [](forms::Control& box) { IbcOptionRule(box.form()); };
    form.Ctl("WindStudCombo").on_click = [&app](forms::Control&) { StudSpeciesChoice(app); };
}

void WindStudSpeciesSetup(state::App& app)
{
    forms::Form& form = app.form("Form18");
    forms::Control& species = form.Ctl("WindStudCombo");
    // Each of the three steps goes to RunTrappedStep by itself, with the same error text.
    const auto step = [&](auto&& run) { shell::RunTrappedStep(app, kSetupError, run); };
    step([&] { form.Ctl("ColumnProj").SetFocus(); });
    step([&] {
        // Clearing first stops a second setup from adding the items twice.
        species.Clear();
        for (std::string& item : StudSpeciesItems(app)) species.AddItem(std::move(item));
    });
    step([&] {
        const std::int16_t group = criteria::ChosenGroup(app.form("Form1"));
        species.SetListIndex(StudSpeciesPositionForGroup(group));
    });
}

void ShowStudPanel(state::App& app)
{
    forms::Form& form = app.form("Form18");
    form.Ctl("WindFrame").SetVisible(true);
    form.Ctl("StudPictureCover").SetVisible(true);
    // Checking the count lets later showings keep the chosen species, and the Fb, Fc and E that
    // choice filled.
    if (form.Ctl("WindStudCombo").ListCount() == 0) WindStudSpeciesSetup(app);
}

}  // namespace kelvorin::studs
