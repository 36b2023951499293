/*
 * Builds the printout font selection form and its handlers. DesignForm24 places a prompt, a
 * drop-down list inside a panel, OK and Cancel buttons, and a word-wrapped note. Loading the form
 * fills the list from the printer's fonts, and activating it sets the Arial note. OK stores the
 * list's text as the print font name and unloads the form; Cancel only unloads it. PrintoutFont
 * later reads the stored name.
 */
#include "records/printout_font_form.h"

#include <string>
#include <vector>

#include "shell/form_centring.h"

namespace kelvorin::records {
namespace {

using forms::ControlKind;

constexpr const char* kArialNote =
    "Note: The Kelvorin printout is optimized for the 'Arial' font. A similar font width and style is recommended "
    "for proper display of the data.";

constexpr const char* kFontSelectionError = "Font selection error.";

// Lists the printer's fonts in its order and selects the chosen font, or
// the first entry when it is not offered.
void LoadFontList(state::App& app, forms::Form& form)
{
    shell::CenterFormOnScreen(app, form);
    forms::Control& list = form.Ctl("list1");
    const std::vector<std::string> fonts = app.platform().printer().FontNames();
    for (const std::string& font : fonts) list.AddItem(font);
    // With no fonts, no entry is selected and the stored name is left unchanged.
    if (list.ListCount() == 0) {
        app.platform().ShowMessage(kFontSelectionError);  // no entry 0 to select
        const std::string& name = app.report.print_font_name;
        if (name.empty() || name == std::string(20, ' ')) app.platform().ShowMessage(kFontSelectionError);
        return;
    }
    // Entry 0 is selected first, so the list has a choice even when the stored name is blank or
    // not offered.
    list.SetListIndex(0);
    const std::string& name = app.report.print_font_name;
    if (name.empty() || name == std::string(20, ' ')) return;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        // Every entry is scanned, so when several match the name, the last one is selected.
        if (fonts[i] == name) list.SetListIndex(static_cast<std::int16_t>(i));
    }
}

void Accept(state::App& app, forms::Form& form)
{
    // Whatever the list currently shows becomes the print font name.
    app.report.print_font_name = form.Ctl("list1").Text();
    form.Unload();
}

}  // namespace

void DesignForm24(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin      Printout Font Selection");
    forms::Control& prompt = form.Add(ControlKind::Label, "Label2");
    prompt.SetCaption("Select a new font for the printout.");
    prompt.SetTransparent(true);
    prompt.Move(480, 240, 4200, 255);
    forms::Control& panel = form.Add(ControlKind::Panel, "Panel3D1");
    panel.Move(480, 600, 4320, 615);
    forms::Control& list = form.Add(ControlKind::ComboBox, "list1");
    list.SetStyle(forms::ComboStyle::DropDownList);
    // With the panel as its container, the list's Move coordinates place it within the panel.
    list.SetContainer(&panel);
    list.Move(120, 135, 4080, 315);
    forms::Control& ok = form.Add(ControlKind::Button3D, "Command3D1");
    ok.SetCaption("OK");
    ok.Move(480, 1440, 1935, 435);
    forms::Control& cancel = form.Add(ControlKind::Button3D, "Command3D2");
    cancel.SetCaption("Cancel");
    cancel.Move(2865, 1440, 1935, 435);
    forms::Control& note = form.Add(ControlKind::Label, "Label1");
    note.SetTransparent(true);
    note.SetWordWrap(true);
    note.Move(480, 2040, 4320, 675);
    form.SetClientSize(5280, 2940);

    // The handlers capture app by reference, so app must outlive the form.
    form.on_load = [&app](forms::Form& self) { LoadFontList(app, self); };
    // The note is set on each activation rather than in the design above.
    form.on_activate = [](forms::Form& self) { self.Ctl("Label1").SetCaption(kArialNote); };
    ok.on_click = [&app](forms::Control& button) { Accept(app, button.form()); };
    cancel.on_click = [](forms::Control& button) { button.form().Unload(); };
}

}  // namespace kelvorin::records
