/*
 * Builds the busy panel Form4: a bold caption above a sunken frame that holds the panel Pan, whose
 * flood fill serves as the progress bar. The form has no control box and is centred each time it
 * loads.
 */
#include "shell/busy_form.h"

#include "shell/form_centring.h"

namespace kelvorin::shell {

void DesignForm4(state::App& app, forms::Form& form)
{
    using forms::ControlKind;
    form.SetCaption("");
    form.SetControlBox(false);  // nothing to close: it goes when the calculation ends

    forms::Control& label = form.Add(ControlKind::Label, "Label1");
    label.SetCaption("Kelvorin Calculating...");
    label.SetAlignment(forms::Alignment::Center);
    label.SetFont({"MS Sans Serif", 9.75f, true, false, false});
    label.Move(240, 180, 4080, 300);

    forms::Control& frame = form.Add(ControlKind::Panel, "Panel3D1");
    frame.SetBorderStyle(1);  // sunken
    frame.Move(240, 600, 4080, 420);

    forms::Control& bar = form.Add(ControlKind::Panel, "Pan");
    // Pan's position of 60, 60 is taken inside the frame. Its size of 3960 by 300 leaves a 60
    // margin on every side of the 4080 by 420 frame.
    bar.SetContainer(&frame);
    bar.SetShowsFlood(true);
    bar.SetForeColor(forms::kDarkBlue);
    bar.SetBackColor(forms::kWhite);
    bar.Move(60, 60, 3960, 300);

    form.SetClientSize(4560, 1260);
    form.on_load = [&app](forms::Form& self) { CenterFormOnScreen(app, self); };
}

}  // namespace kelvorin::shell
