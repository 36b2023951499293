/*
 * Builds the help form's menus and contents page. Each topic of kManualTopics gets a label in a
 * two-column grid and, when it has a menu name, a "&Contents" item; both call ChooseHelpTopic with
 * the same topic. The handlers capture the topic and the App by reference. The topic is an entry
 * of the constexpr table, which lasts the whole run, and the App must outlive the form.
 */
#include <string>
#include <utility>

#include "shell/help_form.h"
#include "shell/help_form_parts.h"

namespace kelvorin::shell::help {
namespace {

using forms::ControlKind;

constexpr float kTopicsTop = 1620;
constexpr float kTopicRowHeight = 540;
constexpr float kTopicHeight = 285;
// Rows 0 to 7 fill the left column and rows 8 to 15 the right, so sixteen topics fill both
// columns.
constexpr std::size_t kTopicsPerColumn = 8;

void DesignContentsMenu(state::App& app, forms::Form& form)
{
    forms::Control& contents = form.AddMenu("MnuContents", "&Contents");
    form.AddMenu("BackContents", "&Back to Contents Table", &contents).on_click = [&app](forms::Control&) {
        BackToHelpContents(app);
    };
    form.AddMenu("ahyphen", "-", &contents);
    for (const ManualTopic& topic : kManualTopics) {
        // The load diagram topic has no menu name, so it gets only its label.
        if (topic.menu_name.empty()) continue;
        forms::Control& item =
            form.AddMenu(std::string(topic.menu_name), std::string(topic.menu_caption), &contents);
        item.on_click = [&app, &topic](forms::Control&) { ChooseHelpTopic(app, topic); };
    }
}

forms::Control& AddTopicLabel(state::App& app, forms::Form& form, const ManualTopic& topic, std::size_t row)
{
    forms::Control& label = form.Add(ControlKind::Label, std::string(topic.label_name));
    label.SetCaption(std::string(topic.label));
    label.SetFont({"MS Sans Serif", 8.25f, true, false, false});
    label.SetForeColor(forms::kDarkGreen);
    const bool left = row < kTopicsPerColumn;
    // Example: row 10 goes in the right column, at 1620 + (10 % 8) x 540 = 2700.
    const float top = kTopicsTop + static_cast<float>(row % kTopicsPerColumn) * kTopicRowHeight;
    label.Move(left ? 840.0f : 5400.0f, top, left ? 4320.0f : 4575.0f, kTopicHeight);
    label.on_click = [&app, &topic](forms::Control&) { ChooseHelpTopic(app, topic); };
    return label;
}

}  // namespace

void DesignMenus(state::App& app, forms::Form& form)
{
    forms::Control& file = form.AddMenu("Mnufile", "&File");
    form.AddMenu("Mnuprintscreen", "&Print Screen", &file).on_click = [&app](forms::Control&) {
        PrintHelpScreen(app);
    };
    form.AddMenu("MnuExit", "E&xit Help", &file).on_click = [&app](forms::Control&) { HelpReturn(app); };
    DesignContentsMenu(app, form);
    form.AddMenu("About", "&About").on_click = [&app](forms::Control&) { app.form("Form15").Show(); };
    // E&xit Help appears both under &File and as a top-level menu; both call HelpReturn, so they
    // behave alike.
    form.AddMenu("mnuHelpexit", "E&xit Help").on_click = [&app](forms::Control&) { HelpReturn(app); };
}

void DesignContentsPage(state::App& app, forms::Form& form)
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
    intro.Move(300, 780, 8880, 480);

    form.Add(ControlKind::Line, "Line1").SetLineEnds(300, 1380, 9975, 1380);
    // A topic's row is its position in the table, so reordering kManualTopics moves its label.
    for (std::size_t row = 0; row < kManualTopics.size(); ++row) AddTopicLabel(app, form, kManualTopics[row], row);
    // Sits below the last row, whose bottom is at 1620 + 7 x 540 + 285 = 5685.
    form.Add(ControlKind::Line, "Line2").SetLineEnds(300, 6060, 9975, 6060);

    forms::Control& note = form.Add(ControlKind::Label, "Label2");
    note.SetWordWrap(true);
    // The caption is not set here; the form's activate handler fills it in.
    note.Move(300, 6180, 9675, 720);

    forms::Control& icon = form.Add(ControlKind::Image, "Image1");
    icon.SetPictureName("logo");
    icon.Move(9240, 300, 615, 615);  // under the topic box, which hides it
}

}  // namespace kelvorin::shell::help
