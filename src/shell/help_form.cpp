#include "shell/help_form.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "shell/exit_question.h"
#include "shell/help_form_parts.h"

namespace kelvorin::shell {
namespace {

constexpr std::string_view kStartUpForm = "Form8";

// The forms that open help, in the order the return compares them.
constexpr std::array<std::string_view, 12> kHelpCallers = {
    "Form1", "Form2", "Form3", "Form5", "Form6", "Form8", "Form10", "Form18", "Form19", "Form20", "Form22", "Form23"};

constexpr const char* kContentsNote =
    "Please Note:  You will also find help diagrams and code information accessible in Kelvorin forms.     "
    "Click on the small, gray, raised squares next to the pertinent item to access the on line information.";

void DesignTopicBox(forms::Form& form)
{
    forms::Control& text = form.Add(forms::ControlKind::TextBox, "Text1");
    text.SetMultiLine(true);
    text.SetScrollBars(forms::ScrollBars::Vertical);
    text.SetBackColor(forms::kWhite);
    text.SetLocked(true);  // the manual is read, not edited
    text.Move(300, 240, 9675, 6735);
}

void ShowText(state::App& app, std::string text)
{
    forms::Control& box = app.form("Form12").Ctl("Text1");
    box.SetVisible(true);
    box.SetText(std::move(text));
}

}  // namespace

void DesignForm12(state::App& app, forms::Form& form)
{
    form.SetCaption("Kelvorin Manual and Help File");
    help::DesignMenus(app, form);
    help::DesignContentsPage(app, form);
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

void ChooseHelpTopic(state::App& app, const ManualTopic& topic)
{
    if (topic.label_name == kLoadDiagramTopic) {
        // A picture, not text: the help form stays as it is.
        app.form("Form9").Show();
        return;
    }
    ShowText(app, TopicText(app.manual_text, topic));
}

void ShowLicenceTopic(state::App& app)
{
    ShowText(app, JoinManualEntries(app.manual_text, kFirstLicenceEntry, kLastLicenceEntry));
}

void BackToHelpContents(state::App& app) { app.form("Form12").Ctl("Text1").SetVisible(false); }

void PrintHelpScreen(state::App& app)
{
    if (app.platform().PrintFormImage(app.form("Form12"))) return;
    app.platform().ShowMessage("The screen could not be printed.");
}

void HelpReturn(state::App& app)
{
    for (std::string_view name : kHelpCallers) {
        if (app.session.help_caller_name != name) continue;
        // A caller that is not part of the program yet has nothing to show.
        if (app.forms().Find(name) == nullptr) break;
        // A caller unloaded behind the help (a record whose group was changed
        // meanwhile) would come back empty, from its design: the criteria
        // form is shown instead. The start-up form unloaded itself to open
        // help and comes back anew.
        const bool back = name == kStartUpForm || app.forms().IsLoaded(name);
        app.form(back ? name : "Form1").Show();
        break;
    }
    if (forms::Form* help = app.forms().Find("Form12")) help->Unload();
}

}  // namespace kelvorin::shell
