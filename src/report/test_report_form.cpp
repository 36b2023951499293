#include "report/test_report_form.h"

namespace kelvorin::report {

void DesignForm5(state::App& /*app*/, forms::Form& form)
{
    using forms::ControlKind;
    form.SetCaption(" Kelvorin         Report Form 3");

    forms::Control& top = form.Add(ControlKind::Panel, "Panel3D1");
    top.Move(840, 360, 9150, 1755);
    forms::Control& heading = form.Add(ControlKind::Label, "Label1");
    heading.SetCaption("Tested Member");
    heading.SetContainer(&top);
    heading.SetTransparent(true);
    heading.Move(1260, 120, 1755, 195);
    forms::Control& border = form.Add(ControlKind::Panel, "Panel3D2");
    border.SetContainer(&top);
    border.SetBackColor(forms::kWhite);
    border.Move(1200, 390, 5100, 360);
    forms::Control& choice = form.Add(ControlKind::Panel, "DisplayChoice");
    choice.SetContainer(&top);
    choice.SetBackColor(forms::kWhite);
    choice.SetFont({"MS Sans Serif", 13.5f, true, false, false});
    choice.Move(1200, 420, 5055, 315);

    forms::Control& frame = form.Add(ControlKind::Frame, "Frame3D1");
    frame.SetCaption("Beam Test Report");
    frame.Move(840, 2520, 9150, 3075);

    form.SetClientSize(10770, 8175);
}

}  // namespace kelvorin::report
