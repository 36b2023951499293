#include "steel/steel_selection_form.h"

#include "shell/exit_question.h"
#include "shell/form_centring.h"
#include "steel/steel_selection_steps.h"

namespace kelvorin::steel {
namespace {

using forms::ControlKind;

constexpr float kRowHeight = 315;

forms::Control& AddRowLabel(forms::Form& form, forms::Control& frame, const char* name, std::int16_t entry,
                            float left, float top, float width)
{
    forms::Control& label = form.Add(ControlKind::Label, name, entry);
    label.SetContainer(&frame);
    label.SetTransparent(true);
    label.Move(left, top + 45, width, 225);
    // Entries 8 to 15 hold the second page, which "More" copies into 0 to 7.
    label.SetVisible(entry < 8);
    return label;
}

void DesignPickList(forms::Form& form)
{
    forms::Control& frame = form.Add(ControlKind::Frame, "Frame3D2");
    frame.SetCaption("Steel Shapes");
    frame.Move(240, 1140, 6720, 2880);
    for (std::int16_t entry = 0; entry < kPickEntries; ++entry) {
        const float top = 300 + kRowHeight * static_cast<float>(entry % 8);
        forms::Control& pick = form.Add(ControlKind::Button3D, "StlPick", entry);
        pick.SetContainer(&frame);
        pick.Move(120, top, 1680, 300);
        pick.SetVisible(entry < 8);
        // Entry 16 never holds a candidate: it closes the list.
        if (entry == kPickCandidates) continue;
        AddRowLabel(form, frame, "StlWidLab", entry, 1860, top, 720);
        AddRowLabel(form, frame, "StlDepLab", entry, 2640, top, 720);
        AddRowLabel(form, frame, "UBLlab", entry, 3420, top, 1200);
        AddRowLabel(form, frame, "StlSecPerct", entry, 4680, top, 840);
        AddRowLabel(form, frame, "StlShearPerct", entry, 5580, top, 840);
    }
}

void DesignEntry(forms::Form& form)
{
    forms::Control& frame = form.Add(ControlKind::Frame, "Frame3D1");
    frame.SetCaption("Test Selection");
    frame.Move(240, 120, 6720, 960);
    forms::Control& prompt = form.Add(ControlKind::Label, "Label1");
    prompt.SetContainer(&frame);
    prompt.SetCaption("Enter any valid Kelvorin steel size here or click on a 'Quickpick' button below.");
    prompt.SetTransparent(true);
    prompt.Move(120, 240, 6480, 225);
    forms::Control& choice = form.Add(ControlKind::TextBox, "StlChoice");
    choice.SetContainer(&frame);
    choice.Move(120, 540, 2400, 315);
    forms::Control& ok = form.Add(ControlKind::Button, "CmdOK");
    ok.SetContainer(&frame);
    ok.SetCaption("OK Test");
    ok.Move(2640, 540, 1200, 315);
}

}  // namespace

void DesignForm22(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin     Steel Selection Form 2");
    DesignEntry(form);
    DesignPickList(form);
    form.SetClientSize(7200, 4140);
    form.on_load = [&app](forms::Form& self) { shell::CenterFormOnScreen(app, self); };
    form.on_activate = [&app](forms::Form& self) { ActivateForm22(app, self); };
    WireSteelChoice(app, form);
    shell::InstallCloseRule(app, form);
}

}  // namespace kelvorin::steel
