// The breadth box: its entry check, then the species list and the captions
// that follow the breadth.

#include "notch/notch_calculation.h"
#include "notch/notch_member.h"
#include "notch/notch_member_lists.h"
#include "notch/notch_size_entry.h"
#include "numbers/number_reading.h"

namespace kelvorin::notch {

void BreadthChanged(state::App& app, forms::Form& form)
{
    ClearNotchResults(app);
    forms::Control& box = form.Ctl("breadthtextbox");
    // "d" passes and reads 0, as "0" and "0." do while a size is typed.
    CheckSizeEntry(app, box, "d");
    // The species survives the refill: its position is chosen again, which
    // empties Fv, since Fv is entered after the sizes.
    forms::Control& species = form.Ctl("SpecieCombo");
    const std::int16_t position = species.ListIndex();
    species.SetText("");
    form.Ctl("Label21").SetCaption(FvUnitCaption(app.notch.glulam_flag == -1, numbers::ReadNumber(box.Text())));
    FillSpecieCombo(app, form);
    if (position >= 0 && position < species.ListCount()) species.SetListIndex(position);
    ShowWetUseCaption(form);
}

}  // namespace kelvorin::notch
