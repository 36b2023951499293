// The tool's menu bar: "<- Back", "&File", "&Help" and "E&xit".

#include "notch/notch_tool_design.h"

namespace kelvorin::notch::design {

void DesignNotchToolMenus(forms::Form& form)
{
    // Items added without a parent are menu bar entries. Those given the File item are its
    // entries, in the order added, with "-" captions between groups.
    form.AddMenu("MnuBack", "<- Back");
    forms::Control& file = form.AddMenu("MnuFileNotch", "&File");
    form.AddMenu("MnuNew", "&New Notch", &file);
    form.AddMenu("MnuSep1", "-", &file);
    form.AddMenu("MnuSave", "&Save Notch...", &file);
    form.AddMenu("MnuLoad", "&Load Notch...", &file);
    form.AddMenu("MnuSep2", "-", &file);
    form.AddMenu("MnuPrintnotch", "&Print Notch", &file);
    form.AddMenu("MnuHelp", "&Help");
    form.AddMenu("MnuExit", "E&xit");
}

}  // namespace kelvorin::notch::design
