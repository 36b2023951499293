/*
 * Fills Form2's Text6 and Text7 from column i's LVLab and LVLbut captions, and Text5 from Combo1's
 * text; only columns 0 to 4 copy anything.
 */
#include "scl/copy_scl_selection.h"

namespace kelvorin::scl {

void CopySclSelectionToInputs(state::App& app, int column)
{
    if (column < 0 || column > 4) return;
    forms::Form& form2 = app.form("Form2");
    const auto i = static_cast<std::int16_t>(column);
    form2.Ctl("Text6").SetText(form2.Ctl("LVLab", i).Caption());
    form2.Ctl("Text7").SetText(form2.Ctl("LVLbut", i).Caption());
    form2.Ctl("Text5").SetText(form2.Ctl("Combo1").Text());
}

}  // namespace kelvorin::scl
