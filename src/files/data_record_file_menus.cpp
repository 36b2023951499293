/*
 * Wires the data record form's load and copy menu items to their commands; each click handler
 * holds the app by reference.
 */
#include "files/data_record_file_menus.h"

#include "files/beam_record_clipboard.h"
#include "files/data_record_menus.h"

namespace kelvorin::files {

void InstallDataRecordFileMenus(state::App& app, forms::Form& form6)
{
    form6.Ctl("MnuOpenData").on_click = [&app](forms::Control&) { LoadDataRecordOnForm6(app); };
    form6.Ctl("MnuCopyClip").on_click = [&app](forms::Control&) { CopyBeamRecordToClipboard(app); };
}

}  // namespace kelvorin::files
