/*
 * Designs Form19 at run time in this order: the caption, the shared column record menus set up
 * from kRecord, the screen-only frames, the record labels from the layout table, a Print button
 * and the client size. The commands are wired last. kRecord ties the shared record machinery to
 * the wood column through its record kind, its not-saved message, the selection form's name, the
 * menu names and captions, and members of the print and file state. It also names
 * RebuildColumnRecord as the rebuild step.
 */
#include "columns/wood_column_record_form.h"

#include "columns/column_record_commands.h"
#include "columns/wood_column_record_fill.h"
#include "columns/wood_column_record_layout.h"

namespace kelvorin::columns {
namespace {

using forms::ControlKind;

// The frames round the blocks, for the screen only: printing draws labels.
void AddFrames(forms::Form& form)
{
    struct Box {
        const char* name;
        float left, top, width, height;
    };
    // Each frame is given as left, top, width and height. Shape1 and Shape2 run from 90 to 9060,
    // the same span Line1 draws.
    for (const Box& box : {Box{"Shape1", 90, 1020, 8970, 660}, Box{"Shape2", 90, 2760, 8970, 1080},
                           Box{"Shape3", 90, 3960, 5280, 1815}, Box{"Shape4", 5430, 3840, 3630, 1935}}) {
        forms::Control& shape = form.Add(ControlKind::Shape, box.name);
        shape.Move(box.left, box.top, box.width, box.height);
    }
    forms::Control& line = form.Add(ControlKind::Line, "Line1");
    line.SetLineEnds(90, 2040, 9060, 2040);
}

// The rebuild lambda drops RebuildColumnRecord's RecordFill result.
constexpr ColumnRecordForm kRecord{
    state::RecordKind::WoodColumn,
    "The column record was not saved to disk.",
    "Form20",
    {"MnuNew", "&New"},
    {"MnuSave", "&Save Wood Column..."},
    {"MnuLoad", "&Load Wood Column..."},
    {"MnuCopyClipWd", "&Copy to Clipboard"},
    {"MnuPrint", "&Print..."},
    {"MnuBack", "Column Criteria Form&1"},
    {"MnuSelect", "Column Selection Form&2"},
    &state::PrintState::wood_column_record_on_form,
    &state::RecordFileCommands::open_column_record,
    &state::RecordFileCommands::copy_wood_column_to_clipboard,
    [](state::App& app) { RebuildColumnRecord(app); },
};

}  // namespace

void DesignForm19(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin    Wood Column Data Record");
    DesignColumnRecordMenus(form, kRecord);
    AddFrames(form);
    // Every record label is added with the same height, kForm19LabelHeight.
    for (const RecordLabel& design : WoodColumnRecordLabels()) AddRecordLabel(form, design, kForm19LabelHeight);
    forms::Control& print = form.Add(ControlKind::Button3D, "Command3D1");
    print.SetCaption("Print");
    print.Move(240, 5325, 1155, 375);
    form.SetClientSize(kForm19ClientWidth, kForm19ClientHeight);
    WireColumnRecordCommands(app, form, kRecord);
}

}  // namespace kelvorin::columns
