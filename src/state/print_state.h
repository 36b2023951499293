#pragma once
// Which data record the report header form has in hand, and the state of
// printing and of the record commands that other subsystems fill in.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kelvorin::state {

class App;

// The record that the report header form prints and saves. The caller sets
// it before showing the report header form.
enum class RecordKind : std::int16_t { Beam, WoodColumn, SteelColumn, Stud };

// The record files and clipboard commands that the data record and report
// header forms call. They show their own dialogs and messages; each
// returns whether it completed. An empty command reports nothing done.
struct RecordFileCommands {
    std::function<bool(App&)> open_data_record;
    std::function<bool(App&)> save_data_record;
    std::function<bool(App&)> save_column_record;
    std::function<bool(App&)> save_steel_column_record;
    // Ask for a "*.Col" or "*.SCo" file and fill the wood or steel column
    // data record form from it; true when the record was loaded.
    std::function<bool(App&)> open_column_record;
    std::function<bool(App&)> open_steel_column_record;
    std::function<bool(App&)> copy_beam_record_to_clipboard;
    std::function<bool(App&)> copy_wood_column_to_clipboard;
    std::function<bool(App&)> copy_steel_column_to_clipboard;
};

struct PrintState {
    RecordKind print_dispatch = RecordKind::Beam;
    // -1 when the report header form's Close ends a load-and-print run and
    // asks the data record form to return to the criteria form.
    std::int16_t load_and_print_return_flag = 0;
    // -1 once a wood or steel column record was read from a file.
    std::int16_t wood_column_from_file_flag = 0;
    std::int16_t steel_column_from_file_flag = 0;
    // The wood or steel column data record form shows a record read from
    // a file: its activation keeps it until the road fills the form anew.
    bool wood_column_record_on_form = false;
    bool steel_column_record_on_form = false;
    // -1 while the column criteria form is in stud mode.
    std::int16_t wind_stud_mode = 0;
    // The record in hand changed since the report header form last filled
    // its boxes: the next activation fills them again.
    bool header_stale = true;
    // What the report header form's boxes were last filled from (its fill
    // compares it with the record in hand when it runs again).
    std::vector<std::string> header_filled_from;
    // The record in hand is the one "Load and Print..." showed: only then
    // do the report header form's close and print end that run.
    bool load_and_print_record = false;
    RecordFileCommands record_files;
};

}  // namespace kelvorin::state
