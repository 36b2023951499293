#include "steel/steel_selection_form.h"

#include "shell/exit_question.h"
#include "shell/form_centring.h"

namespace kelvorin::steel {
namespace {

using forms::ControlKind;

constexpr float kRowHeight = 315;

void DesignPickList(forms::Form& form)
{
    forms::Control& frame = form.Add(ControlKind::Frame, "Frame3D1");
    frame.SetCaption("Steel Shapes");
    frame.Move(240, 960, 6720, 2940);
    for (std::int16_t entry = 0; entry < kPickEntries; ++entry) {
        const float top = 300 + kRowHeight * static_cast<float>(entry % 8);
        const float left = entry < 8 ? 120.0f : 3360.0f;
        forms::Control& pick = form.Add(ControlKind::Button3D, "StlPick", entry);
        pick.SetContainer(&frame);
        pick.Move(left, top, 1680, 300);
        // Entry 16 never holds a candidate: it closes the list.
        if (entry == kPickCandidates) {
            pick.SetVisible(false);
            continue;
        }
        forms::Control& width = form.Add(ControlKind::Label, "StlWidLab", entry);
        width.SetContainer(&frame);
        width.SetTransparent(true);
        width.Move(left + 1740, top + 45, 720, 225);
        forms::Control& depth = form.Add(ControlKind::Label, "StlDepLab", entry);
        depth.SetContainer(&frame);
        depth.SetTransparent(true);
        depth.Move(left + 2520, top + 45, 600, 225);
    }
}

}  // namespace

void DesignForm22(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin     Steel Selection Form 2");
    forms::Control& heading = form.Add(ControlKind::Label, "Label1");
    heading.SetCaption("Steel Selection");
    heading.SetTransparent(true);
    heading.Move(240, 240, 2400, 225);
    forms::Control& choice = form.Add(ControlKind::TextBox, "StlChoice");
    choice.Move(240, 480, 2400, 315);
    DesignPickList(form);
    form.SetClientSize(7200, 4140);
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    shell::InstallCloseRule(app, form);
}

}  // namespace kelvorin::steel
