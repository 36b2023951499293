// Form16, the hips-and-valleys diagram: two plan views, a valley under a
// supported and a non-supported ridge and a hip ridge over two walls, each
// with the roof areas that load the member marked "Yes" or "No".

#include <string>

#include "shell/form_centring.h"
#include "statics/entry_diagrams.h"
#include "statics/load_diagram_controls.h"

namespace kelvorin::statics {
namespace {

using namespace diagram;
using forms::Control;
using forms::Form;

constexpr forms::Color kRafterBlue{0, 0, 255};
constexpr float kPlanLeft = 1500;
constexpr float kPlanSide = 1740;

// A plan square with R1 at its lower left corner and R2 at its upper right,
// the member on the diagonal and the two lines from R1 to the middles of the
// top and right edges; prefix names its controls.
struct Plan {
    std::string prefix;
    float top;
    float Right() const { return kPlanLeft + kPlanSide; }
    float Bottom() const { return top + kPlanSide; }
    // The point of the diagonal at that x.
    float DiagonalY(float x) const { return Bottom() - (x - kPlanLeft); }
};

Control& AddHeading(Form& form, const char* name, const char* caption, Box box)
{
    Control& heading = AddLabel(form, name, caption, box);
    heading.SetFont({"MS Sans Serif", 9.75f, true, false, true});
    heading.SetAlignment(forms::Alignment::Center);
    return heading;
}

void AddRedLabel(Form& form, const std::string& name, const char* caption, Box box)
{
    AddLabel(form, name, caption, box).SetForeColor(forms::kDarkRed);
}

void DrawPlan(Form& form, const Plan& plan)
{
    const std::string& p = plan.prefix;
    const float midX = kPlanLeft + kPlanSide / 2;
    const float midY = plan.top + kPlanSide / 2;
    AddLine(form, p + "Top", kPlanLeft, plan.top, plan.Right(), plan.top);
    AddLine(form, p + "Right", plan.Right(), plan.top, plan.Right(), plan.Bottom());
    AddLine(form, p + "Bottom", kPlanLeft, plan.Bottom(), plan.Right(), plan.Bottom());
    AddLine(form, p + "Left", kPlanLeft, plan.top, kPlanLeft, plan.Bottom());
    AddLine(form, p + "Member", kPlanLeft, plan.Bottom(), plan.Right(), plan.top).SetBorderWidth(3);
    AddLine(form, p + "ToTop", kPlanLeft, plan.Bottom(), midX, plan.top);
    AddLine(form, p + "ToRight", kPlanLeft, plan.Bottom(), plan.Right(), midY);
}

// The four areas: beside the member above and below it, then the outer ones
// at the top left and the lower right.
void MarkAreas(Form& form, const Plan& plan, const char* const (&marks)[4])
{
    const float offsets[4][2] = {{1050, 195}, {1440, 510}, {120, 180}, {1350, 1440}};
    for (int i = 0; i < 4; ++i) {
        AddRedLabel(form, plan.prefix + "Area" + std::to_string(i), marks[i],
                    {kPlanLeft + offsets[i][0], plan.top + offsets[i][1], 360, 195});
    }
}

// A name beside the sketch with a leader to the member's diagonal.
void AddMemberName(Form& form, const Plan& plan, const char* caption, Box box, float memberX)
{
    AddLabel(form, plan.prefix + "Name", caption, box);
    AddLine(form, plan.prefix + "Leader", box.left + 120, box.top, memberX, plan.DiagonalY(memberX));
}

void DesignValley(Form& form)
{
    const Plan plan{"Valley", 780};
    AddHeading(form, "Label1", "Possible contributing loads on a valley", {0, 60, 6255, 255});
    AddRedLabel(form, "Label2", "Supported Ridge", {kPlanLeft, 345, kPlanSide, 195});
    form.Ctl("Label2").SetAlignment(forms::Alignment::Center);
    AddLabel(form, "Label3", "(such as a ridge beam)", {kPlanLeft, 540, kPlanSide, 195})
        .SetAlignment(forms::Alignment::Center);
    DrawPlan(form, plan);
    form.Ctl("ValleyTop").SetBorderWidth(3);  // the ridge beam
    AddRedLabel(form, "Label4", "Non-Supported Ridge", {plan.Right() + 90, plan.top + 780, 1800, 195});
    AddLabel(form, "Label5", "R1", {kPlanLeft - 300, plan.Bottom() - 150, 240, 195});
    AddLabel(form, "Label6", "R2", {plan.Right() + 90, plan.top - 195, 240, 195});
    AddLabel(form, "Label7", " Weight at R1 = zero PLF", {60, plan.Bottom() + 60, 1860, 195});
    AddLabel(form, "Label8", "Weight at R2 = maximum PLF", {plan.Right() + 90, plan.top + 30, 2880, 195});
    static constexpr const char* kMarks[4] = {"Yes", "Yes", "No", "Yes"};
    MarkAreas(form, plan, kMarks);
    AddMemberName(form, plan, "Valley beam", {2280, plan.Bottom() + 60, 1020, 195}, 2000);
    AddLabel(form, "Label9", "'Yes' denotes an area contributing load to the hip or valley member.",
             {0, 2820, 6255, 195})
        .SetAlignment(forms::Alignment::Center);
}

void DesignHip(Form& form)
{
    const Plan plan{"Hip", 3540};
    AddHeading(form, "Label10", "Possible contributing loads on a hip ridge", {0, 3060, 6255, 255});
    DrawPlan(form, plan);
    // The walls under the hip corner: along the left and the bottom edges.
    for (auto [name, box] : {std::pair{"WallLeft", Box{kPlanLeft - 90, plan.top, 90, kPlanSide + 90}},
                             std::pair{"WallBottom", Box{kPlanLeft - 90, plan.Bottom(), kPlanSide + 90, 90}}}) {
        AddBoxedLabel(form, name, "", box, forms::Color{192, 192, 192});
    }
    AddLabel(form, "Label11", "Wall", {2160, plan.Bottom() + 120, 600, 195});
    // Jack rafters from the walls up to the hip.
    for (int i = 1; i <= 3; ++i) {
        const float at = kPlanLeft + 420.0f * static_cast<float>(i);
        const float hipY = plan.DiagonalY(at);
        AddLine(form, "RafterUp" + std::to_string(i), at, plan.Bottom(), at, hipY).SetForeColor(kRafterBlue);
        const float y = plan.Bottom() - 420.0f * static_cast<float>(i);
        AddLine(form, "RafterAcross" + std::to_string(i), kPlanLeft, y, plan.Bottom() - y + kPlanLeft, y)
            .SetForeColor(kRafterBlue);
    }
    AddLabel(form, "Label12", "Rafters", {720, plan.Bottom() - 1350, 720, 195}).SetForeColor(kRafterBlue);
    AddLabel(form, "Label13", "R1", {kPlanLeft - 390, plan.Bottom() - 150, 240, 195});
    AddLabel(form, "Label14", " R2", {plan.Right() + 60, plan.top - 225, 300, 195});
    AddLabel(form, "Label15", " Weight at R1 = zero PLF", {60, plan.Bottom() + 330, 1860, 195});
    AddLabel(form, "Label16", "Weight at R2 = maximum PLF", {plan.Right() + 90, plan.top + 30, 2880, 195});
    static constexpr const char* kMarks[4] = {"Yes", "Yes", "No", "No"};
    MarkAreas(form, plan, kMarks);
    AddMemberName(form, plan, "Hip Ridge", {plan.Right() + 360, plan.top + 900, 900, 195}, plan.Right() - 300);
    AddHeading(form, "Label17", "PLAN VIEWS", {3960, 5100, 1920, 255});
}

}  // namespace

void DesignForm16(state::App& app, Form& form)
{
    form.SetCaption(" Increasing Loads ( Hips and Valleys ) Diagram");
    form.SetBorder(forms::FormBorder::FixedDialog);
    form.SetBackColor(forms::kWhite);
    DesignValley(form);
    DesignHip(form);
    AddButton(form, "Cmd_OK", "Close", {4512, 5568, 1335, 375}).on_click = [&form](Control&) { form.Unload(); };
    form.SetClientSize(6255, 6195);
    form.on_load = [&app](Form& self) { shell::CenterFormOnScreen(app, self); };
}

}  // namespace kelvorin::statics
