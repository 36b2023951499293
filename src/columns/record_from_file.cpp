/*
 * Decides whether a form's activation keeps a column record loaded from a file, clearing the mark
 * once the selection form is visible, and re-enables the record's back and goto menus.
 */
#include "columns/record_from_file.h"

namespace kelvorin::columns {

bool KeepsRecordFromFile(state::App& app, bool& on_form, std::string_view selectionForm)
{
    if (!on_form) return false;
    const forms::Form* pick = app.forms().Find(selectionForm);
    if (pick != nullptr && pick->Loaded() && pick->Visible()) {
        on_form = false;
        return false;
    }
    return true;
}

void OpenWaysBack(forms::Form& record)
{
    for (const char* menu : {"backmnu", "MnuGoto"}) record.Ctl(menu).SetEnabled(true);
}

}  // namespace kelvorin::columns
