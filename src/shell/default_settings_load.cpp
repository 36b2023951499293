/*
 * Fills the default settings form when it loads, and sets up its load and activation handlers.
 * LoadDefaultSettings hides the in-grade box and fills the group list. It then either copies the
 * in-memory defaults record and the current state of the criteria and header forms into the
 * controls, or sets first-start values when the record is not valid. Each load and activation step
 * runs inside RunTrapped, which turns a std::exception into a message box and lets
 * forms::ProgramEnd through. DesignForm13 creates the controls and installs their rules before it
 * sets the handlers, so a load finds both in place.
 */
#include <exception>

#include "numbers/number_text.h"
#include "shell/default_settings_form.h"
#include "shell/default_settings_parts.h"

namespace kelvorin::shell {
namespace {

using state::Nds;

// Dunmere's support line, which the load's error message ends with.
constexpr const char* kSupportTelephone = "1-800-555-0143.";

constexpr const char* kLoadErrorText =
    "Error loading default settings form. This error MAY be caused by the need for a printer driver to be "
    "installed so Kelvorin can display the font choices. If you are not planning to print from this computer "
    "you will need to install a generic Windows printer driver. If you continue to experience difficulties, "
    "contact Dunmere Inc at ";

constexpr const char* kActivationErrorText =
    "A problem has been encountered opening the Set Defaults form. This may be due to not having a Printer "
    "Driver installed on your computer and the font names cannot be listed. Please install an appropriate "
    "printer driver (or any generic Windows print driver) and then you may access this menu.";

constexpr const char* kLoadPairsText =
    "Enter pairs of commonly used uniform loads in PSF for the 'spin' buttons next to the Uniform Load entry "
    "boxes on form 1. Click on buttons labeled PLF  and PSF to cycle thru your entries.";

constexpr const char* kSavedToDiskText =
    "You may set preferred default values here.  This information will be saved to your hard disk and will "
    "automatically load every time you start Kelvorin.";

// Any nonzero flag, such as a record's -1, becomes 1, the value a ticked check box holds; 0 stays
// 0.
std::int16_t CheckValue(std::int16_t flag) { return flag != 0 ? std::int16_t{1} : std::int16_t{0}; }

void SelectCriteriaGroup(state::App& app, forms::Form& form)
{
    // The group box shows the group now in force on the criteria form, not the stored one. The
    // position is copied by index, so this list's item order must match that list's.
    form.Ctl("DefCombo").SetListIndex(app.form("Form1").Ctl("Combo1").ListIndex());
}

void FillGroups(state::App& app, forms::Form& form)
{
    forms::Control& groups = form.Ctl("DefCombo");
    for (const char* item : criteria::kGroupListItems) groups.AddItem(item);
    SelectCriteriaGroup(app, form);
}

// The printer's fonts in its order; the entry equal to the print font (the
// last of equal ones, "Arial" for none) is chosen, which runs its click rule.
void FillFonts(state::App& app, forms::Form& form)
{
    forms::Control& fonts = form.Ctl("FontCombo");
    for (const std::string& name : app.platform().printer().FontNames()) fonts.AddItem(name);
    // The "Arial" fallback is written into the report state itself, not only used for the match
    // below.
    if (app.report.print_font_name.empty()) app.report.print_font_name = "Arial";
    std::int16_t match = -1;
    // The loop does not stop at a hit, so with duplicates the last equal entry wins: for
    // {"Arial","Times","Arial"}, match ends at 2. The comparison is exact, so "arial" does not
    // match "Arial". When nothing matches, match stays -1 and the selection is left as it stood.
    for (std::int16_t i = 0; i < fonts.ListCount(); ++i) {
        if (fonts.List()[static_cast<std::size_t>(i)] == app.report.print_font_name) match = i;
    }
    if (match >= 0) fonts.SetListIndex(match);
}

void SelectEditionInForce(state::App& app, forms::Form& form)
{
    const std::optional<Nds> edition = app.nds.Current();
    // An empty optional never equals E1997, so "no edition in force" takes the later branch. Under
    // 1997, only its option is set and in-grade is cleared; the other options are left untouched.
    if (edition == Nds::E1997) {
        form.Ctl(EditionOptionName(Nds::E1997)).SetValue(true);
        form.Ctl("defINGRADE").SetValue(std::int16_t{0});
        return;
    }
    form.Ctl(EditionOptionName(Nds::E1997)).SetValue(false);
    // NDS 2015 when no edition is in force (not 2018).
    form.Ctl(EditionOptionName(edition.value_or(Nds::E2015))).SetValue(true);
    // In-grade is ticked for every edition other than 1997, the same rule ChooseEdition keeps.
    form.Ctl("defINGRADE").SetValue(std::int16_t{1});
}

void FillLoadBoxes(const state::DefaultsRecord& record, forms::Form& form)
{
    // Boxes 0 to 4 of each control array take the record's five live and five total loads in
    // order.
    for (std::size_t i = 0; i < 5; ++i) {
        const auto box = static_cast<std::int16_t>(i);
        form.Ctl("Livedefault", box).SetText(numbers::SingleText(record.live_load_defaults[i]));
    }
    for (std::size_t i = 0; i < 5; ++i) {
        const auto box = static_cast<std::int16_t>(i);
        form.Ctl("TotalLoadDefault", box).SetText(numbers::SingleText(record.total_load_defaults[i]));
    }
}

void LoadFromRecord(state::App& app, forms::Form& form)
{
    const state::DefaultsRecord& record = app.defaults;
    // Initials and the 600 dpi state come from the header form as it stands now, and the headings
    // come from the report state. Only the loads and the remaining flags come from the record.
    forms::Form& header = app.form("Form7");
    form.Ctl("DefHead1").SetText(app.report.default_heading1);
    form.Ctl("DefHead2").SetText(app.report.default_heading2);
    SelectCriteriaGroup(app, form);
    form.Ctl("DefInitials").SetText(header.Ctl("Initialbox").Text());
    SelectEditionInForce(app, form);
    form.Ctl("Def600").SetValue(CheckValue(header.Ctl("HighDPI").Value()));
    FillFonts(app, form);
    FillLoadBoxes(record, form);
    // Record flags kept as -1/0 become check values 1/0 through CheckValue.
    form.Ctl("Def50ksi").SetValue(CheckValue(record.steel50ksi_flag));
    form.Ctl("CenterFormCheckbox").SetValue(CheckValue(record.center_forms_value));
    form.Ctl("DefaultPrinterCheckbox").SetValue(CheckValue(record.restore_printer_value));
}

// No valid record in this run: the settings of a first start, some of which
// take effect at once. The font box names the font in force as after a
// saved start: a page prints in Arial while no font was chosen.
void LoadFirstStart(state::App& app, forms::Form& form)
{
    form.Ctl("CenterFormCheckbox").SetValue(std::int16_t{1});
    form.Ctl("DefaultPrinterCheckbox").SetValue(std::int16_t{1});
    form.Ctl("Def50ksi").SetValue(std::int16_t{1});
    form.Ctl("Def600").SetValue(std::int16_t{1});
    // NDS 2018 matches the edition that ReadProgramDefaults sets for an empty file, with in-grade
    // ticked as for any edition after 1997.
    form.Ctl(EditionOptionName(Nds::E2018)).SetValue(true);
    form.Ctl("defINGRADE").SetValue(std::int16_t{1});
    // The load boxes are not filled on this path; they keep whatever they already hold.
    FillFonts(app, form);
}

}  // namespace

// Steps done before a throw stay done. After a std::exception, the message shows and the caller
// goes on as if the step had finished. Exceptions not derived from std::exception pass out
// untouched.
void RunTrapped(state::App& app, const std::function<void()>& step, const std::string& errorText,
                platform::MsgIcon errorIcon)
{
    try {
        step();
    } catch (const forms::ProgramEnd&) {
        // Handlers are tried in order. This clause must come before the std::exception one so that
        // a program end is never swallowed as an error, even if ProgramEnd derives from
        // std::exception.
        throw;
    } catch (const std::exception&) {
        app.platform().ShowMessage(errorText, errorIcon);
    }
}

void LoadDefaultSettings(state::App& app, forms::Form& form)
{
    RunTrapped(
        app,
        [&app, &form] {
            // The in-grade box stays hidden. The edition rules set its value, and the save reads
            // it.
            form.Ctl("defINGRADE").SetVisible(false);
            FillGroups(app, form);
            // ReadProgramDefaults stores a record in app.defaults only when the file held a valid
            // one. Valid() picks between filling from that record and the first-start values.
            if (app.defaults.Valid())
                LoadFromRecord(app, form);
            else
                LoadFirstStart(app, form);
        },
        std::string(kLoadErrorText) + kSupportTelephone, platform::MsgIcon::Exclamation);
}

void ActivateDefaultSettings(forms::Form& form)
{
    // The captions are set on every activation, under a trap that shows its message with no icon.
    form.Ctl("Label7").SetCaption(kLoadPairsText);
    form.Ctl("Label5").SetCaption(kSavedToDiskText);
}

void DesignForm13(state::App& app, forms::Form& form)
{
    DesignDefaultSettingsControls(form);
    InstallDefaultSettingsRules(app, form);
    // Each handler captures app by reference, so app must outlive the form.
    form.on_load = [&app](forms::Form& self) { LoadDefaultSettings(app, self); };
    form.on_activate = [&app](forms::Form& self) {
        RunTrapped(
            app, [&self] { ActivateDefaultSettings(self); }, kActivationErrorText, platform::MsgIcon::None);
    };
}

void ShowDefaultSettings(state::App& app)
{
    // app.form loads Form13 on its first reference, which runs on_load before Show. A form already
    // loaded hidden at startup is shown as it stands.
    app.form("Form13").Show();
}

}  // namespace kelvorin::shell
