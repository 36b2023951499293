// Form18's criteria frame: identification, the criteria boxes, material,
// value group and column type options, the species panel and modifiers.

#include "columns/column_criteria_design.h"

namespace kelvorin::columns::design {
namespace {

using forms::Alignment;
using forms::Box;
using forms::Control;
using forms::ControlKind;

// Criteria rows are 390 apart, so rows starting at 1860 run 2250, 2640, 3030, 3420, 3810 and 4200.
constexpr float kRowStep = 390;
constexpr float kBoxHeight = 285;
constexpr float kLabelHeight = 225;
constexpr float kTipSize = 195;
// Every entry box of the left column starts here, so the boxes line up under one another.
constexpr float kBoxLeft = 2160;

// Adds a small tip button showing the "tip" picture inside the given container.
Control& Tip(forms::Form& form, const char* name, float left, float top, Control* container)
{
    // Tab passes the tips by: it goes from entry to entry.
    Control& tip = form.AddPlaced(ControlKind::Button3D, name, "", {left, top, kTipSize, kTipSize}, container);
    tip.SetPictureName("tip");
    tip.SetTabStop(false);
    return tip;
}

// Adds a text box limited to maxLength characters, with the given alignment and starting text.
Control& EntryBox(forms::Form& form, const char* name, Box box, Control* frame, std::int32_t maxLength,
                  Alignment alignment, const char* text = "")
{
    Control& entry = form.AddPlaced(ControlKind::TextBox, name, text, box, frame);
    entry.SetMaxLength(maxLength);
    entry.SetAlignment(alignment);
    return entry;
}

void DesignIdentification(forms::Form& form, Control& frame)
{
    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        std::int32_t max_length;
        float width;
    };
    // Each row gives the label, its caption, the box name, the box's character limit and its
    // width; the rows sit at 300, 660 and 1020.
    const Row rows[] = {{"Label1", "Project Title", "ColumnProj", 35, 4680},
                        {"Label2", "Description/Location", "ColumnDescription", 30, 4080},
                        {"Label4", "Column Identification", "columnID", 25, 3480}};
    float top = 300;
    for (const Row& row : rows) {
        // Labels sit 30 lower than their boxes, here and in every row below.
        form.AddPlaced(ControlKind::Label, row.label, row.caption, {120, top + 30, 1860, kLabelHeight}, &frame);
        EntryBox(form, row.box, {kBoxLeft, top, row.width, kBoxHeight}, &frame, row.max_length, Alignment::Left);
        top += 360;
    }
}

void DesignMaterial(forms::Form& form, Control& frame, float top)
{
    form.AddPlaced(ControlKind::Label, "Label6", "Material:", {120, top + 30, 900, kLabelHeight}, &frame);
    // Wood starts chosen.
    form.AddPlaced(ControlKind::Option, "WoodButton", "Wood", {kBoxLeft, top, 900, 255}, &frame).SetValue(true);
    form.AddPlaced(ControlKind::Option, "SteelButton", "Steel", {kBoxLeft + 1020, top, 900, 255}, &frame);
}

// One criteria row: its title, the box, and the unit after it.
void CriteriaRow(forms::Form& form, Control& frame, float top, const char* label, const char* caption,
                 const char* box, std::int32_t maxLength, const char* unitLabel, const char* unit)
{
    form.AddPlaced(ControlKind::Label, label, caption, {120, top + 30, 1740, kLabelHeight}, &frame);
    // The unit label starts 60 after the end of the 960-wide box.
    EntryBox(form, box, {kBoxLeft, top, 960, kBoxHeight}, &frame, maxLength, Alignment::Center);
    form.AddPlaced(ControlKind::Label, unitLabel, unit, {kBoxLeft + 1020, top + 30, 420, kLabelHeight}, &frame);
}

// A factor row: its title with its quick tip, the box and its cycle button.
void FactorRow(forms::Form& form, Control& frame, float top, const char* label, const char* caption,
               const char* tip, const char* box, const char* cycle)
{
    form.AddPlaced(ControlKind::Label, label, caption, {120, top + 30, 1620, kLabelHeight}, &frame);
    Tip(form, tip, 1800, top + 45, &frame);
    // Factor boxes start at "1.00", which fills their four-character limit.
    EntryBox(form, box, {kBoxLeft, top, 600, kBoxHeight}, &frame, 4, Alignment::Left, "1.00");
    // The cycle button sits 60 to the right of the 600-wide box.
    form.AddPlaced(ControlKind::Button3D, cycle, "<>", {kBoxLeft + 660, top, 420, kBoxHeight}, &frame);
}

void DesignCriteriaBoxes(forms::Form& form, Control& frame, float top)
{
    CriteriaRow(form, frame, top, "Label7", "Reaction", "cReacText", 7, "Label8", "lbs");
    top += kRowStep;
    CriteriaRow(form, frame, top, "Label9", "Actual Column height", "cHTtext", 6, "Label11", "ft");
    Tip(form, "Command3D2", 1800, top + 45, &frame);
    top += kRowStep;
    CriteriaRow(form, frame, top, "Label5", "Unbraced height L1", "cD1text", 6, "Label12", "ft");
    Tip(form, "Command3D13", 1800, top + 45, &frame);
    top += kRowStep;
    CriteriaRow(form, frame, top, "Label3", "Unbraced height L2", "cD2text", 6, "Label10", "ft");
    top += kRowStep;

    // The Fc and E row does not use CriteriaRow: Fc's box starts at 720, and E's label ends where
    // the left column of boxes begins.
    form.AddPlaced(ControlKind::Label, "Label16", "Fc II", {120, top + 30, 540, kLabelHeight}, &frame);
    EntryBox(form, "cFcText", {720, top, 840, kBoxHeight}, &frame, 6, Alignment::Center);
    form.AddPlaced(ControlKind::Label, "Label15", "E x 10", {kBoxLeft - 480, top + 30, 480, kLabelHeight}, &frame)
        .SetAlignment(Alignment::Right);
    // A small "6" set 15 higher right after "E x 10" reads as its power, so the E box takes
    // millions, as the E range check expects.
    form.AddPlaced(ControlKind::Label, "Label17", "6", {kBoxLeft, top - 15, 120, 180}, &frame).SetFontSize(6);
    // Three characters admit entries such as "1.6" but not "1.65".
    EntryBox(form, "cEtext", {kBoxLeft + 180, top, 600, kBoxHeight}, &frame, 3, Alignment::Center);
    Tip(form, "Command3D1", kBoxLeft + 840, top + 45, &frame);
    top += kRowStep;

    // Cd sits at 3810 and Ke at 4200 when the block starts at 1860.
    FactorRow(form, frame, top, "Label13", "Cd  Duration of load", "Command3D5", "cDurText", "DurAdjbutton");
    top += kRowStep;
    FactorRow(form, frame, top, "Label14", "Ke  Buckling Mode", "Command3D4", "cModeText", "Modeadjbutton");
}

// The species list in its panel, the custom values note and the post
// values buttons.
void DesignSpecies(forms::Form& form, Control& frame, float top)
{
    // Controls added to a container take coordinates within it, as the combo at 60,60 inside the
    // 3600-wide panel shows; the label and buttons below go into the frame and are offset from top
    // instead.
    Control& panel = form.AddPlaced(ControlKind::Panel, "Panel3D2", "", {120, top, 3600, 435}, &frame);
    form.AddPlaced(ControlKind::ComboBox, "ColSpeciesCombo", "ColSpeciesCombo", {60, 60, 3480, 315}, &panel);
    form.AddPlaced(ControlKind::Label, "CusColLabel", "Enter species, grade, and base values",
                   {120, top + 495, 2820, kLabelHeight}, &frame);
    form.AddPlaced(ControlKind::Button, "Loadpostbutton", "Load", {120, top + 780, 780, 315}, &frame);
    form.AddPlaced(ControlKind::Button, "SavePostbutton", "Save", {960, top + 780, 780, 315}, &frame);
}

void DesignWetAndIncised(forms::Form& form, Control& frame, float top)
{
    form.AddPlaced(ControlKind::CheckBox, "cWetButton", " Cm  Wet Use ", {120, top, 1440, 255}, &frame);
    Tip(form, "Command3D3", 1620, top + 30, &frame);
    // Incised shares the box column at kBoxLeft; the load makes it visible and clears it.
    form.AddPlaced(ControlKind::CheckBox, "ColIncised", " Ci  Incised", {kBoxLeft, top, 1440, 255}, &frame);
}

// An option of a group frame with the quick tip after it.
void TippedOption(forms::Form& form, Control& frame, const char* name, const char* caption, const char* tip,
                  float top)
{
    // Callers place options 300 apart starting from 270, with the tip 60 past the end of the
    // 2460-wide option.
    form.AddPlaced(ControlKind::Option, name, caption, {120, top, 2460, 255}, &frame);
    Tip(form, tip, 2640, top + 30, &frame);
}

void DesignValueGroups(forms::Form& form, Control& frame, Box box)
{
    Control& values = form.AddPlaced(ControlKind::Frame, "ValueTypeFrame", "Column Values", box, &frame);
    TippedOption(form, values, "TimberButton", "Post and Timber", "Command3D6", 270);
    TippedOption(form, values, "StringerButton", "Beam and Stringer", "Command3D7", 570);
    TippedOption(form, values, "FramingButton", "Dimension Lumber", "Command3D8", 870);
    // Post and Timber starts chosen; the load chooses it again through ChooseOption so its handler
    // runs.
    form.Ctl("TimberButton").SetValue(true);
}

void DesignColumnTypes(forms::Form& form, Control& frame, Box box)
{
    Control& types = form.AddPlaced(ControlKind::Frame, "ColTypeFrame", "ColumnType", box, &frame);
    TippedOption(form, types, "cSolid4xbutton", "Solid Sawn 2x or 4x", "Command3D10", 270);
    TippedOption(form, types, "CSolidButton", "Solid Sawn 6x+", "Command3D9", 570);
    TippedOption(form, types, "CNailedButton", "Nailed Built-up 2xs", "Command3D11", 870);
    TippedOption(form, types, "CBoltedButton", "Bolted Built-up 2xs", "Command3D12", 1170);
    // Solid Sawn 6x+ starts chosen, and it is the only type the load leaves enabled.
    form.Ctl("CSolidButton").SetValue(true);
}

void DesignBracing(forms::Form& form, Control& frame, float left, float top)
{
    // CheckColumnCriteria ticks this box when D1 holds exactly "0".
    form.AddPlaced(ControlKind::CheckBox, "ResetKf", "D1 Fully Braced", {left, top, 1620, 255}, &frame);
    Tip(form, "SheathHelpNote", left + 1680, top + 30, &frame);
    // Word wrap with a 420 height lets the long note break across lines within the 3060 width.
    form.AddPlaced(ControlKind::Label, "ResetLabel", "Face is fully sheathed parallel to nails or bolts: Kf set to 1.0",
                   {left, top + 300, 3060, 420}, &frame)
        .SetWordWrap(true);
}

// What the steel option shows in place of the value groups and column types.
void DesignSteelInfo(forms::Form& form, Control& frame, Box box)
{
    form.AddPlaced(ControlKind::Label, "SteelInfoTitle", "Steel Columns", {box.left, box.top, box.width, 255}, &frame)
        .SetFontBold(true);
    // The title and the label start hidden; the label's text is put in on activation.
    form.Ctl("SteelInfoTitle").SetVisible(false);
    Control& info = form.AddPlaced(ControlKind::Label, "SteelInfoLabel", "",
                                   {box.left, box.top + 315, box.width, box.height - 315}, &frame);
    info.SetWordWrap(true);
    info.SetVisible(false);
}

}  // namespace

void DesignCriteriaFrame(forms::Form& form)
{
    // The frame has no container, so it sits directly on the form; every other criteria control
    // goes inside it.
    Control& frame = form.AddPlaced(ControlKind::Frame, "Frame3D1", "Column Criteria", {120, 120, 7200, 6480}, nullptr);
    DesignIdentification(form, frame);
    // The left column runs top to bottom: identification from 300, material at 1440, criteria
    // boxes from 1860, species at 4680, and wet and incised at 6000.
    DesignMaterial(form, frame, 1440);
    DesignCriteriaBoxes(form, frame, 1860);
    DesignSpecies(form, frame, 4680);
    DesignWetAndIncised(form, frame, 6000);
    // The right column at 3960 stacks value groups, column types and bracing; the steel
    // information covers the value groups and column types from 1440 to 4320.
    constexpr float kRight = 3960;
    DesignValueGroups(form, frame, {kRight, 1380, 3120, 1230});
    DesignColumnTypes(form, frame, {kRight, 2730, 3120, 1530});
    DesignBracing(form, frame, kRight, 4380);
    DesignSteelInfo(form, frame, {kRight, 1440, 3120, 2880});
}

}  // namespace kelvorin::columns::design
