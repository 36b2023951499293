// The criteria form's menu bar, as far as its commands stand: a new beam,
// the file manager and the exit, the data record item (its command comes
// with the data record form), the calculator, the default settings, the
// column criteria form, the notch tool, help and the exit command.

#include "criteria/form1_layout.h"

namespace kelvorin::criteria::design {

using forms::Shortcut;

void DesignMenus(forms::Form& form)
{
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuNew", "&New", &file, Shortcut::Ctrl('N'));
    form.AddMenu("hypbreak", "-", &file);
    form.AddMenu("MnuSaveBeam", "&Save Criteria...", &file, Shortcut::Ctrl('S'));
    form.AddMenu("MnuLoadBeam", "&Load Criteria...", &file, Shortcut::Ctrl('L'));
    form.AddMenu("LoadandPrint", "Load and Print...", &file, Shortcut::Ctrl('P'));
    form.AddMenu("MnuHyfin", "-", &file);
    form.AddMenu("MnuLoadDR", "Load Data&Record...", &file, Shortcut::Ctrl('R'));
    form.AddMenu("FileManager", "Open File &Manager...", &file, Shortcut::Ctrl('M'));
    form.AddMenu("Mnuhifen", "-", &file);
    form.AddMenu("MnuExit", "E&xit Kelvorin", &file);

    forms::Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuDataRecord", "&DataRecord", &go, Shortcut::F(4));

    form.AddMenu("MnuCalculator", "C&alculator");

    forms::Control& options = form.AddMenu("Option", "&Options");
    form.AddMenu("mnudefaultSet", "Set &Defaults...", &options);

    form.AddMenu("MnuColDesign", "&Columns");
    form.AddMenu("MnuNotches", "&Notches");

    form.AddMenu("MnuHelp", "&Help");
    form.AddMenu("MnuexitKV", "E&xit");
}

}  // namespace kelvorin::criteria::design
