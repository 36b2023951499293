// The tool tips of the tool's entries, lists and results.

#include "notch/notch_tool_design.h"

namespace kelvorin::notch::design {

void SetNotchToolTips(forms::Form& form)
{
    struct Tip {
        const char* control;
        const char* text;
    };
    // Each control named here is created by the design parts, so this must run after them.
    static constexpr Tip kTips[] = {
        {"MaxVtextbox", "Max. V (shear) in pounds, NO reductions."},
        {"breadthtextbox", "Member breadth in inches"},
        {"depthtextbox", "Member depth in inches"},
        {"Fvtextbox", "Base (unadjusted) Fv Value"},
        {"NDSyearList", "National Design Specification Edition"},
        {"DurListbox", "Duration of Load"},
        {"dnTextbox", "Depth Remaining at Notch"},
        {"eTextbox", "Notch Setback from support"},
        {"tTextbox", "Wall or Support Breadth"},
        {"rdTextbox", "Rafter depth (allow for seat cut)"},
        {"rpTextbox", "Rafter Pitch"},
        {"RPtoDegreeCmd", "Click to enter degrees. Click again to enter roof pitch."},
        {"AnLabel", "Area at critical section: Breadth x Dn"},
        {"MinSpanLabel", "Tapered notch may not extend into middle third of span."},
        {"AngleLabel", "Actual angle of Roof Pitch."},
        {"AdjFvLabel", "Fv adjusted by Cm, Ch, and Cd."},
        {"CriticalfvLabel", "Calculated minimum fv allowed."},
        {"RatioFvLabel", "Ratio shows Failure when > 100%"},
    };
    // Each tip is attached by control name, one lookup per entry.
    for (const Tip& tip : kTips) form.Ctl(tip.control).SetToolTip(tip.text);
}

}  // namespace kelvorin::notch::design
