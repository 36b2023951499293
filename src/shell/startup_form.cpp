/*
 * Builds the start-up form Form8: a logo, title labels and six buttons. The buttons start the
 * program, open help, ask to exit, open the about form Form15, show the new-items message and open
 * the licence topic. When loaded, the form is placed above the screen's centre and the program
 * folder becomes the current folder. Start records the session start time, shows the criteria form
 * Form1 and unloads Form8. Help and the licence button hand Form8 to OpenHelp with
 * CallerLeaves::Unload.
 */
#include "shell/startup_form.h"

#include <string>

#include "platform/message.h"
#include "shell/exit_question.h"
#include "shell/form_centring.h"
#include "shell/help_form.h"

namespace kelvorin::shell {
namespace {

using forms::ControlKind;

constexpr const char* kNewItemsText =
    "The NDS 2018 remains as the default NDS version because the AWC did not change the NDS in the 2021 code "
    "cycle. The 2021 International Code Chapter 44 references the NDS 2018 \r\r"
    " Please Note: The 2024 NDS version is available in Form 1 Options in the menu bar. You may switch over as "
    "jurisdictions adopt it through the coming year and next.\r\r"
    "The popular Weyerhauser marketed Glu-Lams with special widths and SCL depths can be found in the SCL beams "
    "(at the bottom) under its original name, the 'X-Beam' by Rosboro. We've had this product in kelvorin for "
    "several years, and they are the same product.\r\r"
    "Southern Pine Timber Columns in grades Select, #1 and #2 is also a recent addition.";

// Every label made here is centred and transparent.
forms::Control& AddLabel(forms::Form& form, const char* name, std::string caption)
{
    forms::Control& label = form.Add(ControlKind::Label, name);
    label.SetCaption(std::move(caption));
    label.SetAlignment(forms::Alignment::Center);
    label.SetTransparent(true);
    return label;
}

void DesignTitle(forms::Form& form)
{
    forms::Control& logo = form.Add(ControlKind::Image, "Image1");
    logo.SetPictureName("logo");
    logo.Move(240, 240, 1215, 1215);

    forms::Control& title = AddLabel(form, "Label14", "Kelvorin");
    title.SetFont({"Times New Roman", 19.5f, false, false, false});
    title.Move(1680, 300, 4080, 600);

    AddLabel(form, "Label11", "Structural Design Software  Version 2025").Move(1680, 960, 4080, 300);

    forms::Control& news =
        AddLabel(form, "Label2", "Check the news page of the Kelvorin web site periodically for updates.");
    news.SetWordWrap(true);
    news.Move(240, 1680, 5520, 480);
}

// Every button is 495 high. The three top buttons, 1680 wide, start at 240, 2160 and 4080; the
// About and New Items pair, 2640 wide, start at 240 and 3120; the licence button is 5520 wide. All
// three rows end at 5760, 240 short of the 6000 client width.
forms::Control& AddButton(forms::Form& form, const char* name, std::string caption, float left, float top,
                          float width)
{
    forms::Control& button = form.Add(ControlKind::Button3D, name);
    button.SetCaption(std::move(caption));
    button.Move(left, top, width, 495);
    return button;
}

void Start(state::App& app, forms::Form& form)
{
    // The session start is the time Start is clicked, taken before Form1 is shown.
    app.session.session_start = app.platform().Now();
    app.form("Form1").Show();
    form.Unload();
}

void ReadLicence(state::App& app, forms::Form& form)
{
    // Help opens first, with Form8 to be unloaded, and only then is the licence topic chosen.
    OpenHelp(app, form, CallerLeaves::Unload);
    ShowLicenceTopic(app);
}

void DesignButtons(state::App& app, forms::Form& form)
{
    AddButton(form, "Command1", "&Start", 240, 2400, 1680).on_click = [&app, &form](forms::Control&) {
        Start(app, form);
    };
    AddButton(form, "Command2", "&Help", 2160, 2400, 1680).on_click = [&app, &form](forms::Control&) {
        OpenHelp(app, form, CallerLeaves::Unload);
    };
    AddButton(form, "Command3", "E&xit", 4080, 2400, 1680).on_click = [&app](forms::Control&) {
        // Exit asks through ConfirmExit instead of closing the form itself.
        ConfirmExit(app);
    };
    AddButton(form, "Command5", "&About", 240, 3075, 2640).on_click = [&app](forms::Control&) {
        app.form("Form15").Show();
    };
    AddButton(form, "Command6", "&New Items", 3120, 3075, 2640).on_click = [&app](forms::Control&) {
        app.platform().ShowMessage(kNewItemsText, platform::MsgIcon::Information, platform::MsgButtons::Ok,
                                   {.title = "Kelvorin v2025"});
    };
    AddButton(form, "Command7", "Read the End User License Agreement", 240, 3750, 5520).on_click =
        [&app, &form](forms::Control&) { ReadLicence(app, form); };
}

void PlaceAndEnterProgramFolder(state::App& app, forms::Form& form)
{
    // The start-up form is always placed, whatever the centring setting.
    const Placement place = AboveCentre(app.platform().ScreenSizeTwips(), form.Width(), form.Height());
    form.SetLeft(place.left);
    form.SetTop(place.top);
    // A folder that cannot be entered is no reason to stop starting.
    app.platform().SetCurrentFolder(app.platform().ProgramFolder());
}

}  // namespace

void DesignForm8(state::App& app, forms::Form& form)
{
    form.SetCaption("");
    DesignTitle(form);
    DesignButtons(app, form);
    form.SetClientSize(6000, 4500);
    // The placement runs at load, after the client size set above, so AboveCentre receives the
    // form's final width and height.
    form.on_load = [&app](forms::Form& self) { PlaceAndEnterProgramFolder(app, self); };
}

}  // namespace kelvorin::shell
