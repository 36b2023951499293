// The criteria form's menu bar, as far as its commands stand: a new beam,
// the file manager and the exit, the data record item (its command comes
// with the data record form), the calculator, the default settings, help
// and the exit command.

#include "criteria/form1_layout.h"

namespace kelvorin::criteria::design {
namespace {

forms::Control& AddMenu(forms::Form& form, const char* name, const char* caption, forms::Control* parent = nullptr)
{
    forms::Control& item = form.Add(forms::ControlKind::Menu, name);
    item.SetCaption(caption);
    item.SetContainer(parent);
    return item;
}

}  // namespace

void DesignMenus(forms::Form& form)
{
    // A shortcut is shown after a tab in the item's caption; the form's key
    // preview carries it out.
    forms::Control& file = AddMenu(form, "MnuFile", "&File");
    AddMenu(form, "MnuNew", "&New\tCtrl+N", &file);
    AddMenu(form, "hypbreak", "-", &file);
    AddMenu(form, "MnuSaveBeam", "&Save Criteria...\tCtrl+S", &file);
    AddMenu(form, "MnuLoadBeam", "&Load Criteria...\tCtrl+L", &file);
    AddMenu(form, "LoadandPrint", "Load and Print...\tCtrl+P", &file);
    AddMenu(form, "MnuHyfin", "-", &file);
    AddMenu(form, "MnuLoadDR", "Load Data&Record...\tCtrl+R", &file);
    AddMenu(form, "FileManager", "Open File &Manager...\tCtrl+M", &file);
    AddMenu(form, "Mnuhifen", "-", &file);
    AddMenu(form, "MnuExit", "E&xit Kelvorin", &file);

    forms::Control& go = AddMenu(form, "MnuGoto", "&Goto");
    AddMenu(form, "MnuDataRecord", "&DataRecord\tF4", &go);

    AddMenu(form, "MnuCalculator", "C&alculator");

    forms::Control& options = AddMenu(form, "Option", "&Options");
    AddMenu(form, "mnudefaultSet", "Set &Defaults...", &options);

    AddMenu(form, "MnuHelp", "&Help");
    AddMenu(form, "MnuexitKV", "E&xit");
}

}  // namespace kelvorin::criteria::design
