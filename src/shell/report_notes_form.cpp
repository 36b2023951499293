/*
 * Builds Form21, the report notes form: a heading label with a quick-tip button, a panel of note
 * boxes, and Done, Cancel and Clear All Notes buttons. The boxes are an editable copy of
 * app.notes.note_lines. The form's load and each activation copy the lines into the boxes, Done
 * copies the boxes back into the lines and hides the form, and Cancel recopies the lines before
 * hiding, discarding edits. Clear All Notes empties only the boxes, so the lines change only if
 * Done follows.
 */
#include "shell/report_notes_form.h"

#include <string>

#include "platform/message.h"
#include "shell/focus_selection.h"

namespace kelvorin::shell {
namespace {

using forms::ControlKind;

constexpr const char* kNotesHelp =
    "Your notes may be up to seven lines with a maximum of 85 characters per line.  Notes are for adding "
    "descriptions of special loading conditions or specifying special requirements such as nailing or bolting "
    "for built-up columns, etc.\r\rNotes may be saved to disk with a data record or printed at the bottom of a "
    "data record printout.";

// Each box is 8520 wide and 300 high, and the boxes are 375 apart, leaving a gap of 75 between one
// box and the next.
constexpr float kBoxWidth = 8520;
constexpr float kBoxHeight = 300;
constexpr float kBoxStep = 375;

forms::Control& Box(forms::Form& form, std::size_t line) { return form.Ctl("Text" + std::to_string(line + 1)); }

void ShowNoteLines(state::App& app, forms::Form& form)
{
    for (std::size_t line = 0; line < state::kNoteLineCount; ++line) {
        Box(form, line).SetText(app.notes.note_lines[line]);
    }
}

void Done(state::App& app, forms::Form& form)
{
    for (std::size_t line = 0; line < state::kNoteLineCount; ++line) {
        app.notes.note_lines[line] = Box(form, line).Text();
    }
    form.Hide();
}

void Cancel(state::App& app, forms::Form& form)
{
    ShowNoteLines(app, form);
    form.Hide();
}

void ClearBoxes(forms::Form& form)
{
    for (std::size_t line = 0; line < state::kNoteLineCount; ++line) Box(form, line).SetText("");
    Box(form, 0).SetFocus();
}

forms::Control& AddButton(forms::Form& form, const char* name, const char* caption, float left)
{
    forms::Control& button = form.Add(ControlKind::Button, name);
    button.SetCaption(caption);
    button.Move(left, 3555, 1695, 420);
    return button;
}

void DesignHeading(state::App& app, forms::Form& form)
{
    forms::Control& label = form.Add(ControlKind::Label, "Label1");
    label.SetCaption("Notes may be printed at the bottom of the data record printout.");
    label.SetTransparent(true);
    label.Move(240, 210, 4620, 255);

    forms::Control& help = form.Add(ControlKind::Button3D, "Command3D1");
    help.SetPictureName("tip");
    help.SetToolTip("Click for Quick-Tip");
    help.SetTabStop(false);
    help.Move(4920, 195, 240, 240);
    help.on_click = [&app](forms::Control&) { app.platform().ShowMessage(kNotesHelp); };
}

void DesignNoteBoxes(state::App& app, forms::Form& form)
{
    forms::Control& panel = form.Add(ControlKind::Panel, "Panel3D1");
    // The panel is 240 wider than a box, giving 120 of margin on each side, and 375 × 7 + 120 =
    // 2745 high.
    panel.Move(240, 555, kBoxWidth + 240, kBoxStep * 7 + 120);
    for (std::size_t line = 0; line < state::kNoteLineCount; ++line) {
        forms::Control& box = form.Add(ControlKind::TextBox, "Text" + std::to_string(line + 1));
        box.SetContainer(&panel);
        box.SetMaxLength(state::kNoteLineLength);
        box.SetBackColor(forms::kWhite);
        // Boxes sit 120 inside the panel; for example, the box for index 2 has its top at 120 +
        // 375 × 2 = 870.
        box.Move(120, 120 + kBoxStep * static_cast<float>(line), kBoxWidth, kBoxHeight);
        box.on_got_focus = [&app](forms::Control&) { SelectFocusedText(app); };
    }
}

}  // namespace

void DesignForm21(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin Report Notes");
    DesignHeading(app, form);
    DesignNoteBoxes(app, form);
    forms::Control& done = AddButton(form, "Command1", "Done", 1440);
    done.on_click = [&app, &form](forms::Control&) { Done(app, form); };
    form.SetDefaultButton(&done);  // Enter in a note box presses it
    AddButton(form, "Command2", "Cancel", 3735).on_click = [&app, &form](forms::Control&) { Cancel(app, form); };
    AddButton(form, "Command3", "Clear All Notes", 6030).on_click = [&form](forms::Control&) { ClearBoxes(form); };
    // The client width is the box width plus 720: 8520 + 720 = 9240. The panel, at 240 and 8760
    // wide, ends at 9000, leaving a 240 margin.
    form.SetClientSize(kBoxWidth + 720, 4230);

    // The load shows the note lines too, so that a form closed by its close
    // box, or a file's notes not yet seen, never reads as empty.
    form.on_load = [&app](forms::Form& self) { ShowNoteLines(app, self); };
    // Every activation recopies the lines, so the boxes always open showing the confirmed lines;
    // it also puts the caret in the first box.
    form.on_activate = [&app](forms::Form& self) {
        ShowNoteLines(app, self);
        Box(self, 0).SetFocus();
    };
}

}  // namespace kelvorin::shell
