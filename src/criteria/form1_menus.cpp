// The criteria form's menu bar, as far as its commands stand: a new beam,
// the file manager and the exit, the data record item (its command comes
// with the data record form), the calculator, the default settings, help
// and the exit command.

#include "criteria/form1_layout.h"

namespace kelvorin::criteria::design {
namespace {

}  // namespace

void DesignMenus(forms::Form& form)
{
    // A shortcut is shown after a tab in the item's caption; the form's key
    // preview carries it out.
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuNew", "&New\tCtrl+N", &file);
    form.AddMenu("hypbreak", "-", &file);
    form.AddMenu("MnuSaveBeam", "&Save Criteria...\tCtrl+S", &file);
    form.AddMenu("MnuLoadBeam", "&Load Criteria...\tCtrl+L", &file);
    form.AddMenu("LoadandPrint", "Load and Print...\tCtrl+P", &file);
    form.AddMenu("MnuHyfin", "-", &file);
    form.AddMenu("MnuLoadDR", "Load Data&Record...\tCtrl+R", &file);
    form.AddMenu("FileManager", "Open File &Manager...\tCtrl+M", &file);
    form.AddMenu("Mnuhifen", "-", &file);
    form.AddMenu("MnuExit", "E&xit Kelvorin", &file);

    forms::Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuDataRecord", "&DataRecord\tF4", &go);

    form.AddMenu("MnuCalculator", "C&alculator");

    forms::Control& options = form.AddMenu("Option", "&Options");
    form.AddMenu("mnudefaultSet", "Set &Defaults...", &options);

    form.AddMenu("MnuHelp", "&Help");
    form.AddMenu("MnuexitKV", "E&xit");
}

}  // namespace kelvorin::criteria::design
