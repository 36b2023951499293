/*
 * Wires the criteria form's file menu items to their handlers and finishes a criteria load. After
 * the reader fills the form, LoadCriteria enables calculation, shows the saved selection, sets the
 * caption and the Incised option's visibility, and records that criteria were loaded. LoadAndPrint
 * sets load_and_print_flag first so the load stays quiet, then presses CmdOK and ends the run
 * itself if it stopped on the criteria form.
 */
#include "files/criteria_file_menus.h"

#include <array>

#include "criteria/form1_events.h"
#include "criteria/material_group_caption.h"
#include "files/criteria_reader.h"
#include "files/criteria_writer.h"
#include "files/data_record_menus.h"

namespace kelvorin::files {
namespace {

using state::Nds;

constexpr const char* kLoadedInformation =
    "Your SAVED CRITERIA Has Been Loaded...\r\r"
    "To Load a data record (final print-out) for this saved member, click on 'File' on the Menu bar, select "
    "'Load Data Record...' and follow the instructions to load your previously saved Data Record for this "
    "beam.\r\r"
    "If you make ANY CHANGES to the criteria form, you will need to re-calculate, stepping through forms 2 and "
    "3, to get to a revised Data Record.\r\r"
    "NOTE: Older files created and saved under earlier NDS editions will default to the currently supported NDS "
    "editions. Final calculation results may vary from the original.";

void ShowSavedSelection(state::App& app, forms::Form& form)
{
    const state::SelectionState& s = app.selection;
    forms::Control& panel = form.Ctl("SavePanel");
    // An empty status shows None; any status other than "OK" or "Fail" leaves the panel's caption
    // as it was.
    if (s.selection_status_text.empty()) {
        panel.SetCaption("  Saved Selection:  None");
    } else if (s.selection_status_text == "OK" || s.selection_status_text == "Fail") {
        const char* status = s.selection_status_text == "OK" ? "   -  Status: OK" : "   -  Status: Fails";
        panel.SetCaption("  Saved Selection:   " + s.selected_member_text + status + "   -  Date: " +
                         s.saved_selection_date);
    }
}

std::string EditionCaption(const state::NdsEdition& nds)
{
    return " Kelvorin   Criteria Form 1  NDS " + std::to_string(state::NdsYear(nds.NamedInCaptions())) + " ";
}

void ShowCaptionAndIncised(state::App& app, forms::Form& form)
{
    const bool inGrade = form.Ctl("INGRADE").IsChecked();
    // Only an in-grade selection names the NDS edition in the caption, and only it can show
    // Incised, never while Combo1 is at position 9.
    if (inGrade) {
        form.SetCaption(EditionCaption(app.nds));
    } else {
        form.SetCaption(criteria::kPlainCaption);
    }
    constexpr std::int16_t kSteelPosition = 9;
    form.Ctl("Incised").SetVisible(inGrade && form.Ctl("Combo1").ListIndex() != kSteelPosition);
}

}  // namespace

bool LoadCriteria(state::App& app)
{
    forms::Form& form = app.form("Form1");
    // Cleared before reading, so it is cleared even when the load is cancelled or fails.
    app.session.report_shown_flag = 0;
    if (OpenBeamCriteria(app) != ReadOutcome::Loaded) return false;
    form.Ctl("CmdOK").SetEnabled(true);
    form.Ctl("Command3D25").SetForeColor(forms::kBlack);
    ShowSavedSelection(app, form);
    ShowCaptionAndIncised(app, form);
    // When the loaded file left IncButton set, IncCalcButton's click handler runs as if pressed.
    if (form.Ctl("IncButton").Value() != 0) form.Ctl("IncCalcButton").RaiseClick();
    // Skipped during Load and Print, which sets this flag to -1 before loading.
    if (app.session.load_and_print_flag != -1) {
        app.platform().ShowMessage(kLoadedInformation, platform::MsgIcon::Information);
    }
    app.selection.saved_selection_flag = true;
    app.session.criteria_loaded_flag = -1;
    return true;
}

void LoadAndPrint(state::App& app)
{
    // Set before the load so that both LoadCriteria's information box and the reader's edition
    // message stay hidden.
    app.session.load_and_print_flag = -1;
    if (!LoadCriteria(app)) {
        // A cancelled or failed load puts the flag back, so later plain loads show their messages
        // again.
        app.session.load_and_print_flag = 0;
        return;
    }
    forms::Form& form1 = app.form("Form1");
    form1.Ctl("CmdOK").RaiseClick();
    // Gone on, the run has hidden the criteria form; still in front, it
    // stopped on a refusal or an error there.
    if (app.session.load_and_print_flag == -1 && form1.Loaded() && form1.Visible()) {
        criteria::EndLoadAndPrintOnCriteriaForm(app, form1);
    }
}

void InstallCriteriaFileMenus(state::App& app, forms::Form& form1)
{
    // Each handler keeps a reference to app, which must outlive Form1's controls.
    form1.Ctl("MnuSaveBeam").on_click = [&app](forms::Control&) { SaveBeamCriteria(app); };
    form1.Ctl("MnuLoadBeam").on_click = [&app](forms::Control&) { LoadCriteria(app); };
    form1.Ctl("LoadandPrint").on_click = [&app](forms::Control&) { LoadAndPrint(app); };
    form1.Ctl("MnuLoadDR").on_click = [&app](forms::Control&) { LoadDataRecordFromCriteria(app); };
    form1.Ctl("MnuDataRecord").on_click = [&app](forms::Control&) { GoToDataRecord(app); };
}

}  // namespace kelvorin::files
