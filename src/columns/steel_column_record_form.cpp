/*
 * Designs Form23 and wires its commands through the shared column record helpers. kRecord supplies
 * the steel record's menu names and captions, its not-saved message, its state members and its
 * rebuild to both the menu design and the command wiring.
 */
#include "columns/steel_column_record_form.h"

#include "columns/column_record_commands.h"
#include "columns/steel_column_record_fill.h"
#include "columns/steel_column_record_layout.h"

namespace kelvorin::columns {
namespace {

using forms::ControlKind;

// The frames round the selection line, the data block and the check
// table, for the screen only: printing draws labels.
void AddFrames(forms::Form& form)
{
    // Positions are in twips, like the record labels they surround.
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

// The same kRecord goes to DesignColumnRecordMenus and WireColumnRecordCommands, so the menus the
// design creates are the ones the commands find. The last member runs RebuildSteelColumnRecord and
// drops its Filled, Kept or Failed result.
constexpr ColumnRecordForm kRecord{
    state::RecordKind::SteelColumn,
    "The steel column record was not saved to disk.",
    "Form10",
    {"MnuNewColumn", "&New Column"},
    {"MnuSaveStlCol", "&Save Column..."},
    {"MnuLoadStlColumn", "&Load Column..."},
    {"MnuCopyClipStl", "&Copy to Clipboard"},
    {"MnuPrintColumn", "&Print..."},
    {"MnuCriteria", "Column Criteria Form&1"},
    {"MnuSelection", "Column Selection Form&2"},
    &state::PrintState::steel_column_record_on_form,
    &state::RecordFileCommands::open_steel_column_record,
    &state::RecordFileCommands::copy_steel_column_to_clipboard,
    [](state::App& app) { RebuildSteelColumnRecord(app); },
};

}  // namespace

void DesignForm23(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin      Steel Column Data Record ");
    DesignColumnRecordMenus(form, kRecord);
    AddFrames(form);
    for (const RecordLabel& design : SteelColumnRecordLabels()) AddRecordLabel(form, design, kForm23LabelHeight);
    // The print button sits at the left edge, level with the Status row of the check table,
    // outside the table's columns.
    forms::Control& print = form.Add(ControlKind::Button3D, "Command3D1");
    print.SetCaption("Print");
    print.Move(288, 5220, 1152, 372);
    // The client size fits the lowest label, the Ratio row at top 5460, with room below.
    form.SetClientSize(kForm23ClientWidth, kForm23ClientHeight);
    WireColumnRecordCommands(app, form, kRecord);
}

}  // namespace kelvorin::columns
