#include "shell/help_form.h"

#include <array>
#include <string_view>

#include "shell/exit_question.h"
#include "shell/help_manual.h"

namespace kelvorin::shell {
namespace {

using forms::ControlKind;

// The forms that open help, in the order the return compares them.
constexpr std::array<std::string_view, 12> kHelpCallers = {
    "Form1", "Form2", "Form3", "Form5", "Form6", "Form8", "Form10", "Form18", "Form19", "Form20", "Form22", "Form23"};

constexpr const char* kContentsNote =
    "Please Note:  You will also find help diagrams and code information accessible in Kelvorin forms.     "
    "Click on the small, gray, raised squares next to the pertinent item to access the on line information.";

void DesignMenus(state::App& app, forms::Form& form)
{
    forms::Control& file = form.Add(ControlKind::Menu, "Mnufile");
    file.SetCaption("&File");
    // Printing the form's image needs the screen view; the item stands and
    // does nothing until then.
    form.Add(ControlKind::Menu, "Mnuprintscreen").SetCaption("&Print Screen");
    form.Ctl("Mnuprintscreen").SetContainer(&file);
    forms::Control& exitItem = form.Add(ControlKind::Menu, "MnuExit");
    exitItem.SetCaption("E&xit Help");
    exitItem.SetContainer(&file);
    exitItem.on_click = [&app](forms::Control&) { HelpReturn(app); };

    forms::Control& exitCommand = form.Add(ControlKind::Menu, "mnuHelpexit");
    exitCommand.SetCaption("E&xit Help");
    exitCommand.on_click = [&app](forms::Control&) { HelpReturn(app); };
}

void DesignContentsPage(forms::Form& form)
{
    forms::Control& title = form.Add(ControlKind::Label, "Label1");
    title.SetCaption("Welcome to the Kelvorin Manual");
    title.SetFont({"Arial", 13.5f, true, false, false});
    title.SetForeColor(forms::kDarkBlue);
    title.Move(300, 240, 8700, 420);

    forms::Control& intro = form.Add(ControlKind::Label, "Label3");
    intro.SetCaption(
        "Click on any topic below.  For your convenience, the entire manual is also provided as an Adobe Acrobat "
        "PDF file on your Kelvorin CDROM, along with printable Kelvorin Examples and info on SCL's.");
    intro.SetWordWrap(true);
    intro.Move(300, 780, 9675, 480);

    form.Add(ControlKind::Line, "Line1").SetLineEnds(300, 1380, 9975, 1380);
    form.Add(ControlKind::Line, "Line2").SetLineEnds(300, 6060, 9975, 6060);

    forms::Control& note = form.Add(ControlKind::Label, "Label2");
    note.SetWordWrap(true);
    note.Move(300, 6180, 9675, 720);

    forms::Control& icon = form.Add(ControlKind::Image, "Image1");
    icon.SetPictureName("logo");
    icon.Move(9360, 120, 615, 615);
}

void DesignTopicBox(forms::Form& form)
{
    forms::Control& text = form.Add(ControlKind::TextBox, "Text1");
    text.SetMultiLine(true);
    text.SetScrollBars(forms::ScrollBars::Vertical);
    text.SetBackColor(forms::kWhite);
    text.Move(300, 240, 9675, 6735);
}

}  // namespace

void DesignForm12(state::App& app, forms::Form& form)
{
    form.SetCaption("Kelvorin Manual and Help File");
    DesignMenus(app, form);
    DesignContentsPage(form);
    DesignTopicBox(form);
    form.SetClientSize(10230, 7260);

    form.on_load = [&app](forms::Form& self) {
        self.Ctl("Text1").SetVisible(false);
        FillManualText(app);
    };
    form.on_activate = [](forms::Form& self) { self.Ctl("Label2").SetCaption(kContentsNote); };
    InstallCloseRule(app, form);
}

void OpenHelp(state::App& app, forms::Form& caller, CallerLeaves leaves)
{
    app.form("Form12").Show();
    if (leaves == CallerLeaves::Unload) {
        caller.Unload();
    } else {
        caller.Hide();
    }
    app.session.help_caller_name = caller.Name();
}

void ShowLicenceTopic(state::App& app)
{
    forms::Control& text = app.form("Form12").Ctl("Text1");
    text.SetVisible(true);
    text.SetText(JoinManualEntries(app.manual_text, kFirstLicenceEntry, kLastLicenceEntry));
}

void HelpReturn(state::App& app)
{
    for (std::string_view name : kHelpCallers) {
        if (app.session.help_caller_name != name) continue;
        // A caller that is not part of the program yet has nothing to show.
        if (app.forms().Find(name) != nullptr) app.form(name).Show();
        break;
    }
    if (forms::Form* help = app.forms().Find("Form12")) help->Unload();
}

}  // namespace kelvorin::shell
