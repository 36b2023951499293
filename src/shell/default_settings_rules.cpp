/*
 * Installs the default settings form's control rules. Edition options and some check boxes change
 * program state at once, the font box updates the print font, text boxes select their text on
 * focus, load boxes reject bad entries, and the save, cancel and info buttons are wired.
 * InstallDefaultSettingsRules is the single entry point. Each handler captures app and form by
 * reference, so both must outlive the controls.
 */
#include "numbers/number_reading.h"
#include "shell/comma_rule.h"
#include "shell/default_settings_parts.h"
#include "shell/focus_selection.h"

namespace kelvorin::shell {
namespace {

constexpr const char* kInfoText =
    "DEFAULT SETTINGS\r\rEnter a report header and make selections that you want automatically set when you "
    "start Kelvorin.";

std::int16_t FlagOfCheck(const forms::Control& check)
{
    // Unlike the load's CheckValue, only exactly 1 counts as ticked: 2 gives 0. The result is in
    // the record's -1/0 form.
    return check.Value() == 1 ? std::int16_t{-1} : std::int16_t{0};
}

// An edition takes effect at once for the whole program.
void ChooseEdition(state::App& app, forms::Form& form, const EditionOption& chosen)
{
    // The options are kept exclusive here: every other option is cleared before the chosen one is
    // set. In-grade then follows, 0 only for 1997, and the chosen edition's program flag is set to
    // -1.
    for (const EditionOption& option : kEditionOptions) {
        if (option.edition != chosen.edition) form.Ctl(option.name).SetValue(false);
    }
    form.Ctl(chosen.name).SetValue(true);
    const bool inGrade = chosen.edition != state::Nds::E1997;
    form.Ctl("defINGRADE").SetValue(static_cast<std::int16_t>(inGrade ? 1 : 0));
    app.nds.SetFlag(chosen.edition, -1);
}

// Accepts an empty box, exactly "0", or a number above 0.
bool AcceptsDefaultLoad(const std::string& text)
{
    // For example, "" and "0" pass and "12.5" passes. "-3", "0.0" (read as 0) and "abc" fail.
    return text.empty() || text == "0" || (numbers::IsNumeric(text) && numbers::ReadNumber(text) > 0);
}

void InstallLoadBox(state::App& app, forms::Control& box, const char* setting)
{
    const std::string message = std::string("Please enter a valid numeric value for the ") + setting + " setting";
    // The message is built once per box and captured by value. A rejected text is cleared to "",
    // which this rule accepts, so the clearing change does not loop.
    box.on_change = [&app, message](forms::Control& self) {
        if (AcceptsDefaultLoad(self.Text())) return;
        app.platform().Beep();
        self.SetText("");
        app.platform().ShowMessage(message);
    };
    box.on_got_focus = [&app](forms::Control&) { SelectFocusedText(app); };
    WireCommaRule(app, box, CommaKey::Judged);
}

void InstallEditionOptions(state::App& app, forms::Form& form)
{
    for (const EditionOption& option : kEditionOptions) {
        // option is captured by value, so each handler keeps its own table entry.
        form.Ctl(option.name).on_click = [&app, &form, option](forms::Control&) { ChooseEdition(app, form, option); };
    }
}

void InstallImmediateSettings(state::App& app, forms::Form& form)
{
    form.Ctl("CenterFormCheckbox").on_click = [&app](forms::Control& self) {
        app.session.center_forms_flag = FlagOfCheck(self);
    };
    form.Ctl("DefaultPrinterCheckbox").on_click = [&app](forms::Control& self) {
        app.report.restore_default_printer_flag = FlagOfCheck(self);
    };
    form.Ctl("FontCombo").on_click = [&app](forms::Control& self) { app.report.print_font_name = self.Text(); };
}

void InstallTextBoxes(state::App& app, forms::Form& form)
{
    for (const char* name : {"DefHead1", "DefHead2", "DefInitials"})
        form.Ctl(name).on_got_focus = [&app](forms::Control&) { SelectFocusedText(app); };
    for (std::int16_t i = 0; i < 5; ++i) {
        InstallLoadBox(app, form.Ctl("Livedefault", i), "Live Load PSF");
        InstallLoadBox(app, form.Ctl("TotalLoadDefault", i), "Total Load PSF");
    }
}

void InstallCommands(state::App& app, forms::Form& form)
{
    form.Ctl("CmdSave").on_click = [&app, &form](forms::Control&) { SaveDefaultSettings(app, form); };
    form.Ctl("CmdCancel").on_click = [&form](forms::Control&) { form.Unload(); };
    form.Ctl("Command3D1").on_click = [&app](forms::Control&) {
        app.platform().ShowMessage(kInfoText);
    };
}

}  // namespace

const char* EditionOptionName(state::Nds edition)
{
    for (const EditionOption& option : kEditionOptions) {
        if (option.edition == edition) return option.name;
    }
    // An edition with no entry in the table falls back to the first entry, the 1997 option.
    return kEditionOptions.front().name;
}

void InstallDefaultSettingsRules(state::App& app, forms::Form& form)
{
    InstallEditionOptions(app, form);
    InstallImmediateSettings(app, form);
    InstallTextBoxes(app, form);
    InstallCommands(app, form);
}

}  // namespace kelvorin::shell
