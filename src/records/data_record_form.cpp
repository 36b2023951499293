/*
 * Builds Form6 at design time: the caption, the menu tree, one label for each entry of the layout
 * table, and the print button. Each label's font, colour and border come from its style bits. The
 * form's commands are then wired, and every activation runs the fill. So each showing either
 * rebuilds the labels or keeps them.
 */
#include "records/data_record_form.h"

#include "records/data_record_commands.h"
#include "records/data_record_fill.h"
#include "records/data_record_layout.h"

namespace kelvorin::records {
namespace {

using forms::ControlKind;
using forms::Shortcut;

void AddLabel(forms::Form& form, const DataRecordLabel& design)
{
    forms::Control& label = form.Add(ControlKind::Label, std::string(design.name));
    label.SetCaption(std::string(design.caption));
    label.Move(design.left, design.top, design.width, design.height);
    label.SetAlignment(design.alignment);
    forms::Font font;
    // Style bits combine: kHeading gives italic and underline, kUnderline gives underline only,
    // e.g. kBold | kHeading gives bold italic underlined text.
    font.bold = (design.style & kBold) != 0;
    font.italic = (design.style & kHeading) != 0;
    font.underline = (design.style & (kHeading | kUnderline)) != 0;
    label.SetFont(font);
    if ((design.style & kDarkRedText) != 0) {
        label.SetForeColor(forms::kDarkRed);
    }
    if ((design.style & kBordered) != 0) {
        label.SetBorderStyle(1);
    }
    // Every label is transparent, so only the borders set by kBordered frame a value.
    label.SetTransparent(true);
}

void DesignMenus(forms::Form& form)
{
    // The back command sits at the top level of the menu bar, ahead of File.
    form.AddMenu("backmnu", "<- &Back");
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuNew", "&New", &file, Shortcut::Ctrl('N'));
    form.AddMenu("MnuSeparator", "-", &file);
    form.AddMenu("MnuOpenData", "&Load Data Record...", &file, Shortcut::Ctrl('L'));
    form.AddMenu("MnuSaveData", "&Save Data Record...", &file, Shortcut::Ctrl('S'));
    form.AddMenu("MnuCopyClip", "&Copy to Clipboard", &file, Shortcut::Ctrl('C'));
    form.AddMenu("Mnuline", "-", &file);
    form.AddMenu("MnuPrint", "&Print...", &file, Shortcut::Ctrl('P'));
    form.AddMenu("AaSpace", "-", &file);
    form.AddMenu("MnuExit", "E&xit Kelvorin", &file);
    forms::Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuCriteria", "Criteria Form&1", &go, Shortcut::F(1));
    form.AddMenu("MnuBack", "Report Form&3", &go, Shortcut::F(3));
    form.AddMenu("MnuHelp", "&Help");
}

}  // namespace

void DesignForm6(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin      Data Record Form 4");
    DesignMenus(form);
    for (const DataRecordLabel& design : DataRecordLabels()) {
        AddLabel(form, design);
    }
    forms::Control& print = form.Add(ControlKind::Button, "Command1");
    print.SetCaption("&Print");
    print.Move(8160, 300, 1032, 372);
    form.SetClientSize(kForm6ClientWidth, kForm6ClientHeight);
    WireDataRecordCommands(app, form);
    // The fill runs on each activation, not just on load, so coming back to the form refreshes it.
    form.on_activate = [&app](forms::Form&) { FillDataRecord(app); };
}

}  // namespace kelvorin::records
