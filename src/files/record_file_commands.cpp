/*
 * Fills the app's record file command table with lambdas that call the beam, wood column and steel
 * column file procedures and reduce each result to a bool. The forms that hold the table call
 * through it, so they reach this file code without including it. Until InstallRecordFileCommands
 * runs, the table holds none of these procedures.
 */
#include "files/record_file_commands.h"

#include "files/beam_data_file.h"
#include "files/beam_record_clipboard.h"
#include "files/column_record_clipboard.h"
#include "files/steel_column_file.h"
#include "files/wood_column_file.h"

namespace kelvorin::files {

void InstallRecordFileCommands(state::App& app)
{
    state::RecordFileCommands& commands = app.printing.record_files;
    // Only Loaded or Saved gives true, and every other outcome reads as false; the clipboard
    // commands pass their own bool through unchanged.
    commands.open_data_record = [](state::App& a) { return OpenDataRecord(a) == ReadOutcome::Loaded; };
    commands.save_data_record = [](state::App& a) { return SaveDataRecord(a) == SaveResult::Saved; };
    commands.copy_beam_record_to_clipboard = [](state::App& a) { return CopyBeamRecordToClipboard(a); };
    commands.save_column_record = [](state::App& a) { return SaveColumnRecord(a) == SaveResult::Saved; };
    commands.open_column_record = [](state::App& a) { return OpenColumnRecord(a) == ReadOutcome::Loaded; };
    commands.copy_wood_column_to_clipboard = [](state::App& a) { return CopyWoodColumnToClipboard(a); };
    commands.save_steel_column_record = [](state::App& a) { return SaveSteelColumnRecord(a) == SaveResult::Saved; };
    commands.open_steel_column_record = [](state::App& a) { return OpenSteelColumnRecord(a) == ReadOutcome::Loaded; };
    commands.copy_steel_column_to_clipboard = [](state::App& a) { return CopySteelColumnToClipboard(a); };
}

}  // namespace kelvorin::files
