/*
 * Builds the acknowledgements form Form15 in code: a logo image at the top left, five centred,
 * word-wrapped labels stacked in one column, and a Done button that unloads the form. The form is
 * centred by the shared helper each time it loads.
 */
#include "shell/about_form.h"

#include <string>

#include "shell/form_centring.h"

namespace kelvorin::shell {
namespace {

using forms::ControlKind;

// Every label shares left 1680 and width 4080, so they form one column to the right of the logo,
// which ends at 1455. Only the top and height differ per label. The label is returned so a caller
// can set its font.
forms::Control& AddLabel(forms::Form& form, const char* name, std::string caption, float top, float height)
{
    forms::Control& label = form.Add(ControlKind::Label, name);
    label.SetCaption(std::move(caption));
    label.SetAlignment(forms::Alignment::Center);
    label.SetWordWrap(true);
    label.SetTransparent(true);
    label.Move(1680, top, 4080, height);
    return label;
}

}  // namespace

void DesignForm15(state::App& app, forms::Form& form)
{
    form.SetCaption("");

    forms::Control& logo = form.Add(ControlKind::Image, "Image1");
    logo.SetPictureName("logo");
    logo.Move(240, 240, 1215, 1215);

    // Only the title label gets its own font; the others keep the form's font.
    AddLabel(form, "Label2", "Kelvorin 2025", 240, 540).SetFont({"Times New Roman", 18.0f, false, false, false});
    AddLabel(form, "Label11", "Version 2025.0", 840, 300);
    AddLabel(form, "Label3",
             "Grateful acknowledgement is given to the American Forest and Paper Association® for permission to "
             "utilize the data and values contained in the NDS® Design Supplement.",
             1320, 900);
    AddLabel(form, "Label6",
             "Many thanks to our beta testers and to our technical advisor for their time, their care and their "
             "good advice.",
             2340, 660);
    AddLabel(form, "Label4", "Kelvorin", 3120, 300);

    forms::Control& done = form.Add(ControlKind::Button3D, "Command3D1");
    done.SetCaption("Done");
    done.Move(2880, 3600, 1680, 495);
    // Done unloads the form instead of hiding it, and the lambda uses the form it was built on.
    done.on_click = [&form](forms::Control&) { form.Unload(); };

    form.SetClientSize(6000, 4320);
    form.on_load = [&app](forms::Form& self) { CenterFormOnScreen(app, self); };
}

}  // namespace kelvorin::shell
