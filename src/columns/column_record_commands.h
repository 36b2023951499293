#pragma once
// The commands and menus the wood and the steel column data record forms
// share: print and save through the report header form, load and copy
// through the record files, and the ways back into the column road. Each
// form describes only what differs: its names, captions and destinations.

#include <functional>

#include "forms/form.h"
#include "state/app.h"

namespace kelvorin::columns {

struct ColumnRecordForm {
    state::RecordKind kind;
    const char* not_saved;       // the message when the hand-over fails
    const char* selection_form;  // where "<- &Back" and "&2" go
    struct Item {
        const char* name;
        const char* caption;
    };
    Item new_item, save, load, copy, print, criteria, selection;
    bool state::PrintState::*record_on_form;  // cleared by New and unload
    std::function<bool(state::App&)> state::RecordFileCommands::*open;
    std::function<bool(state::App&)> state::RecordFileCommands::*copy_to_clipboard;
    void (*rebuild)(state::App&);
};

void DesignColumnRecordMenus(forms::Form& form, const ColumnRecordForm& record);
void WireColumnRecordCommands(state::App& app, forms::Form& form, const ColumnRecordForm& record);

}  // namespace kelvorin::columns
