#include "columns/steel_column_record_form.h"

#include "columns/steel_column_record_layout.h"
#include "columns/steel_column_record_menus.h"

namespace kelvorin::columns {
namespace {

using forms::ControlKind;
using forms::Shortcut;

// The frames round the selection line, the data block and the check
// table, for the screen only: printing draws labels.
void AddFrames(forms::Form& form)
{
    struct Box {
        const char* name;
        float left, top, width, height;
    };
    for (const Box& box : {Box{"Shape1", 90, 1980, 9000, 372}, Box{"Shape2", 90, 3060, 9000, 1080},
                           Box{"Shape3", 1830, 4380, 3330, 1380}}) {
        forms::Control& shape = form.Add(ControlKind::Shape, box.name);
        shape.Move(box.left, box.top, box.width, box.height);
    }
}

void DesignMenus(forms::Form& form)
{
    form.AddMenu("backmnu", "<- &Back");
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuNewColumn", "&New Column", &file, Shortcut::Ctrl('N'));
    form.AddMenu("MnuSaveStlCol", "&Save Column...", &file, Shortcut::Ctrl('S'));
    form.AddMenu("MnuLoadStlColumn", "&Load Column...", &file, Shortcut::Ctrl('L'));
    form.AddMenu("MnuCopyClipStl", "&Copy to Clipboard", &file, Shortcut::Ctrl('C'));
    form.AddMenu("Mnuhyphen", "-", &file);
    form.AddMenu("MnuPrintColumn", "&Print...", &file, Shortcut::Ctrl('P'));
    form.AddMenu("MnuHyph", "-", &file);
    form.AddMenu("MnuExit", "E&xit Columns", &file);
    forms::Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuCriteria", "Column Criteria Form&1", &go, Shortcut::F(1));
    form.AddMenu("MnuSelection", "Column Selection Form&2", &go, Shortcut::F(2));
    form.AddMenu("MnuHelp", "&Help");
}

}  // namespace

void DesignForm23(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin      Steel Column Data Record ");
    DesignMenus(form);
    AddFrames(form);
    for (const RecordLabel& design : SteelColumnRecordLabels()) AddRecordLabel(form, design, kForm23LabelHeight);
    forms::Control& print = form.Add(ControlKind::Button3D, "Command3D1");
    print.SetCaption("Print");
    print.Move(288, 5220, 1152, 372);
    form.SetClientSize(kForm23ClientWidth, kForm23ClientHeight);
    WireSteelColumnRecordCommands(app, form);
}

}  // namespace kelvorin::columns
