// Form18's menu bar.

#include "columns/column_criteria_design.h"

namespace kelvorin::columns::design {

using forms::Shortcut;

void DesignColumnMenus(forms::Form& form)
{
    forms::Control& file = form.AddMenu("Mnufile", "&File");
    form.AddMenu("MnuNewCol", "&New Column", &file, Shortcut::Ctrl('N'));
    form.AddMenu("MnuHyfin", "-", &file);
    form.AddMenu("MnuLoadWdCol", "Load Wood Column...", &file, Shortcut::Ctrl('W'));
    form.AddMenu("MnuLdStlCol", "Load Steel Column...", &file, Shortcut::Ctrl('S'));
    form.AddMenu("Mnuhyp", "-", &file);
    form.AddMenu("MnuExit", "E&xit Columns", &file);
    // Kept for the stud layout, which nothing shows: hidden and without action.
    form.AddMenu("MnuBack", "Standard Columns").SetVisible(false);
    form.AddMenu("MnuHelp", "&Help");
    form.AddMenu("mnucolexit", "E&xit Columns");
}

}  // namespace kelvorin::columns::design
