// The limits and options of the criteria form: duration, deflection limits
// and pitch under the load tables; the wood options and, in their place for
// steel, the steel panel.

#include <array>

#include "criteria/form1_controls.h"
#include "criteria/form1_layout.h"

namespace kelvorin::criteria::design {
namespace {

// Width of the "<>" cycle buttons, which sit just right of the duration, deflection and pitch
// boxes.
constexpr float kCycleWidth = 420;

forms::Control& RightAligned(forms::Control& label)
{
    label.SetAlignment(forms::Alignment::Right);
    return label;
}

}  // namespace

void DesignLimits(forms::Form& form)
{
    // The caption sits 45 below the box top at 4560, which lines its text up with the box's text.
    AddLabel(form, "Label6", "Duration of Load", {120, 4605, 1560, kLabelHeight});
    // Duration starts at "1.00", in a box of at most 4 characters.
    AddNumberBox(form, "Dur", -1, 4, {1740, 4560, 660, kBoxHeight}).SetText("1.00");
    AddButton(form, "Command3D15", "<>", {2460, 4560, kCycleWidth, kBoxHeight});
    AddTipButton(form, "Command3D4", 2940, 4590);

    AddLabel(form, "DeflTitle", "Maximum Allowable Deflection", {120, 5040, 3600, kLabelHeight}).SetFontBold(true);
    RightAligned(AddLabel(form, "LiveDeflLabel", "Live L / ", {120, 5355, 720, kLabelHeight}));
    // The limits start at L/360 for live load and L/240 for total load, each at most 4 characters.
    AddNumberBox(form, "LMaxDefl", -1, 4, {900, 5310, 600, kBoxHeight}).SetText("360");
    RightAligned(AddLabel(form, "TotalDeflLabel", "Total L / ", {1560, 5355, 780, kLabelHeight}));
    AddNumberBox(form, "MaxDefl", -1, 4, {2400, 5310, 600, kBoxHeight}).SetText("240");
    AddButton(form, "Dadj", "<>", {3060, 5310, kCycleWidth, kBoxHeight});
    AddTipButton(form, "Command3D3", 3540, 5340);

    // The check sits 15 below the pitch box's top. The unit label goes under the box, at 6150,
    // rather than beside it, where the cycle and tip buttons stand.
    AddCheck(form, "Roofbutton", "Rafter Pitch DL Adjust", {120, 5835, 2100, 270});
    AddNumberBox(form, "Pitchtext", -1, 5, {2280, 5820, 600, kBoxHeight});
    AddButton(form, "Command3D28", "<>", {2940, 5820, kCycleWidth, kBoxHeight});
    AddTipButton(form, "Command3D8", 3420, 5850);
    AddLabel(form, "PitchUnit", "in. rise per 12 in.", {2280, 6150, 2160, kLabelHeight});
}

void DesignWoodOptions(forms::Form& form)
{
    // The wood checks start at 1290, 30 below the top of the span types and load frames at 1260.
    AddCheck(form, "Wet", " Wet Use", {9000, 1290, 1380, 270});
    AddCheck(form, "Incised", "Incised", {10500, 1290, 1140, 270});
    AddTipButton(form, "Command3D7", 11700, 1305);
    AddCheck(form, "Rep", " Repetitive Use", {9000, 1620, 1740, 270});
    AddTipButton(form, "Command3D9", 10800, 1635);

    forms::Control& spacing = AddFrame(form, "Frame3D2", "Repetitive Spacing", {9000, 1950, 3600, 1890});
    struct Spacing {
        const char* name;
        const char* caption;
    };
    // There are five spacing options, each named and captioned from this table. The names are used
    // as they stand, including "ctr24".
    constexpr std::array<Spacing, 5> kSpacings = {{{"Ctr0", "No Spacing (All Lds x 1.0)"},
                                                   {"Ctr12", "12 in. o.c.    (All Lds x 1.0)"},
                                                   {"Ctr16", "16 in. o.c.  (All Lds x 1.33)"},
                                                   {"Ctr19", "19.2 in. o.c. (All Lds x 1.6)"},
                                                   {"ctr24", "24 in. o.c.    (All Lds x 2.0)"}}};
    // The options stand at 300, 600, 900, 1200 and 1500. Each one starts disabled, and the last
    // ends at 1755, inside the frame's 1890 height.
    float top = 300;
    for (const Spacing& s : kSpacings) {
        AddOption(form, s.name, s.caption, {180, top, 3300, 255}, &spacing).SetEnabled(false);
        top += 300;
    }

    // Shear reduction starts checked, with a value of 1.
    AddCheck(form, "Reducechk", "Reduce shear loads at beam ends", {9000, 3990, 2880, 270}).SetValue(std::int16_t{1});
    AddTipButton(form, "Command3D18", 11940, 4005);
    AddCheck(form, "NoWeight", "Neglect the beam self-weight ", {9000, 4320, 2880, 270});
}

void DesignSteelPanel(forms::Form& form)
{
    // Stands where the wood options stand; the group list shows one or the
    // other.
    forms::Control& types = AddFrame(form, "StlTypes", "Steel Types", {9000, 1260, 4200, 1560});
    types.SetVisible(false);
    struct Family {
        const char* name;
        const char* caption;
    };
    constexpr std::array<Family, 7> kFamilies = {{{"WFbutton", "W  wide flange"},
                                                  {"SFbutton", "S  std. flange"},
                                                  {"CFbutton", "C  std. channel"},
                                                  {"MCbutton", "MC misc channel"},
                                                  {"TUbutton", "T  rectangular tube"},
                                                  {"PLbutton", "PL Flitch"},
                                                  {"DblPLbutton", "Dbl Flitch"}}};
    for (std::size_t i = 0; i < kFamilies.size(); ++i) {
        // There are two columns: families 0 to 3 at left 180 and families 4 to 6 at left 2160. The
        // top repeats every four, from i % 4. For example, i = 6 gives 270 + 2 × 300 = 870.
        const float left = i < 4 ? 180.0f : 2160.0f;
        const float top = 270.0f + static_cast<float>(i % 4) * 300.0f;
        AddOption(form, kFamilies[i].name, kFamilies[i].caption, {left, top, 1920, 255}, &types);
    }
    // The 50 ksi check takes the fourth slot of the second column: 270 + 3 × 300 = 1170.
    AddCheck(form, "ksi50", "Use 50 ksi Values", {2160, 1170, 1920, 255}, &types);
    // The wide flange family is selected at start.
    form.Ctl("WFbutton").SetValue(true);

    AddLabel(form, "Label48", "Maximum Nominal Depth", {9000, 3030, 2100, kLabelHeight}).SetVisible(false);
    // The panel frames the depth list. With the list inset 45 on each side, 1230 + 90 = 1320 wide
    // and 300 + 90 = 390 high match the panel.
    forms::Control& border = form.Add(forms::ControlKind::Panel, "DepBorder");
    border.Move(11160, 2940, 1320, 390);
    border.SetVisible(false);
    // The list is a drop-down list style with no items added here, and it is placed inside the
    // border panel.
    forms::Control& depth = form.Add(forms::ControlKind::ComboBox, "DepCombo");
    depth.SetStyle(forms::ComboStyle::DropDownList);
    depth.SetContainer(&border);
    depth.Move(45, 45, 1230, kBoxHeight);
    depth.SetVisible(false);
    // Like the rest of the depth controls, the help button starts hidden.
    AddTipButton(form, "DepthDesHelp", 12600, 3015).SetVisible(false);
}

}  // namespace kelvorin::criteria::design
