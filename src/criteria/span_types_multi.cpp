#include "criteria/span_types_multi.h"

#include <initializer_list>

#include "criteria/material_group_rules.h"

namespace kelvorin::criteria {
namespace {

using forms::Control;
using forms::Form;

void ShowAll(Form& form, std::initializer_list<const char*> names, bool shown)
{
    for (const char* name : names) form.Ctl(name).SetVisible(shown);
}

// Two spans have one interior support in the middle; three spans have two,
// at the thirds.
void DrawPicture(Form& form, bool threeSpans)
{
    ShowAll(form, {"Line40", "Line41", "Line42", "Label59"}, !threeSpans);
    ShowAll(form, {"Line37", "Line38", "Line39", "Label55"}, threeSpans);
    ShowAll(form, {"Line34", "Line35", "Line36", "Label57"}, threeSpans);
    form.Ctl("Label54").SetCaption(threeSpans ? "R4" : "R3");
    form.Ctl("Label58").SetCaption(threeSpans ? "Note: R1 = R4 and R2 = R3" : "Note: R1 = R3");
}

}  // namespace

void ShowMultiSpanPanel(forms::Form& form)
{
    form.Ctl("MultiFrame").SetVisible(true);
    form.Ctl("TwoSpan").SetValue(true);
    // Drawn also when Two Spans was already chosen and so raised nothing.
    DrawPicture(form, false);
}

void InstallMultiSpanPanel(state::App& app, forms::Form& form)
{
    const auto spans = [&app, &form](bool threeSpans) {
        return [&app, &form, threeSpans](Control&) {
            ResetUnlessSuppressed(app);
            DrawPicture(form, threeSpans);
        };
    };
    form.Ctl("TwoSpan").on_click = spans(false);
    form.Ctl("ThreeSpan").on_click = spans(true);
    form.Ctl("CancelMultiSpan").on_click = [&form](Control&) { form.Ctl("SimpleSpanbutton").SetValue(true); };
}

}  // namespace kelvorin::criteria
