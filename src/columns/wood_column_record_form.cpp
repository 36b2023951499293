#include "columns/wood_column_record_form.h"

#include "columns/wood_column_record_layout.h"
#include "columns/wood_column_record_menus.h"

namespace kelvorin::columns {
namespace {

using forms::ControlKind;
using forms::Shortcut;

// The frames round the blocks, for the screen only: printing draws labels.
void AddFrames(forms::Form& form)
{
    struct Box {
        const char* name;
        float left, top, width, height;
    };
    for (const Box& box : {Box{"Shape1", 90, 1020, 8970, 660}, Box{"Shape2", 90, 2760, 8970, 1080},
                           Box{"Shape3", 90, 3960, 5280, 1815}, Box{"Shape4", 5430, 3840, 3630, 1935}}) {
        forms::Control& shape = form.Add(ControlKind::Shape, box.name);
        shape.Move(box.left, box.top, box.width, box.height);
    }
    forms::Control& line = form.Add(ControlKind::Line, "Line1");
    line.SetLineEnds(90, 2040, 9060, 2040);
}

void DesignMenus(forms::Form& form)
{
    form.AddMenu("backmnu", "<- &Back");
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuNew", "&New", &file, Shortcut::Ctrl('N'));
    form.AddMenu("MnuSave", "&Save Wood Column...", &file, Shortcut::Ctrl('S'));
    form.AddMenu("MnuLoad", "&Load Wood Column...", &file, Shortcut::Ctrl('L'));
    form.AddMenu("MnuCopyClipWd", "&Copy to Clipboard", &file, Shortcut::Ctrl('C'));
    form.AddMenu("Mnuhyphen", "-", &file);
    form.AddMenu("MnuPrint", "&Print...", &file, Shortcut::Ctrl('P'));
    form.AddMenu("MnuHyph", "-", &file);
    form.AddMenu("MnuExit", "E&xit Columns", &file);
    forms::Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuBack", "Column Criteria Form&1", &go, Shortcut::F(1));
    form.AddMenu("MnuSelect", "Column Selection Form&2", &go, Shortcut::F(2));
    form.AddMenu("MnuHelp", "&Help");
}

}  // namespace

void DesignForm19(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin    Wood Column Data Record");
    DesignMenus(form);
    AddFrames(form);
    for (const RecordLabel& design : WoodColumnRecordLabels()) AddRecordLabel(form, design, kForm19LabelHeight);
    forms::Control& print = form.Add(ControlKind::Button3D, "Command3D1");
    print.SetCaption("Print");
    print.Move(240, 5325, 1155, 375);
    form.SetClientSize(kForm19ClientWidth, kForm19ClientHeight);
    WireWoodColumnRecordCommands(app, form);
}

}  // namespace kelvorin::columns
