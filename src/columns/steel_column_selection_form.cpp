/*
 * Lays out Form10, the steel column selection form, then installs its handlers. DesignForm10 sets
 * the caption, the menus and the client size, and adds one outer selection frame. It fills that
 * frame in four passes: the size and grade row; the tube and pipe quick picks with their hidden
 * no-match message; the three action buttons; and a nested report frame holding a check grid and
 * two columns of captioned values. The small helpers return the control they touch, so styling
 * calls can chain onto AddPlaced.
 */
#include "columns/steel_column_selection_form.h"

#include <array>

namespace kelvorin::columns {
namespace {

using forms::Box;
using forms::Control;
using forms::ControlKind;
using forms::Shortcut;

// Top-level items have no parent, and each child names the parent control that AddMenu returned,
// so File and Goto must exist before their items.
void DesignMenus(forms::Form& form)
{
    form.AddMenu("backmnu", "<- &Back");
    Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuNew", "&New Column", &file, Shortcut::Ctrl('N'));
    form.AddMenu("Mnuhyphen", "-", &file);
    form.AddMenu("MnuExit", "E&xit Columns", &file);
    Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuCriForm1", "Column Criteria Form&1", &go, Shortcut::F(1));
    form.AddMenu("MnuGotoDataRecord", "Column Data Record Form&3", &go, Shortcut::F(3));
    form.AddMenu("MnuHelp", "&Help");
}

// Hands back the same control, so it can wrap an AddPlaced call and still take further setters.
Control& Centred(Control& control)
{
    control.SetAlignment(forms::Alignment::Center);
    return control;
}

constexpr forms::Color kLightGrey{192, 192, 192};

// A raised grey square without caption.
Control& HelpButton(forms::Form& form, const char* name, float left, float top, Control& frame)
{
    // Every help button is 240 by 240 with an empty caption and is placed by its top-left corner
    // in the given frame.
    Control& button = form.AddPlaced(ControlKind::Button3D, name, "", {left, top, 240, 240}, &frame);
    button.SetBackColor(kLightGrey);
    return button;
}

// A white box with a single border: the size box's grade panel and the
// report values.
Control& WhiteBox(Control& control)
{
    control.SetTransparent(false);
    control.SetBackColor(forms::kWhite);
    control.SetBorderStyle(1);
    return control;
}

void DesignSizeAndGrade(forms::Form& form, Control& frame)
{
    form.AddPlaced(ControlKind::Label, "Label1", "", {240, 300, 9240, 420}, &frame).SetWordWrap(true);
    form.AddPlaced(ControlKind::Label, "Label50", "", {240, 750, 9240, 420}, &frame).SetWordWrap(true);
    form.AddPlaced(ControlKind::Label, "Label47", "Size", {240, 1290, 600, 210}, &frame);
    // The size box takes at most 30 characters. It and the grade panel share top 1230 and height
    // 315, and a help button at top 1260 follows each.
    Centred(form.AddPlaced(ControlKind::TextBox, "StlColSizeText", "", {840, 1230, 2520, 315}, &frame))
        .SetMaxLength(30);
    HelpButton(form, "Command3D7", 3420, 1260, frame);
    form.AddPlaced(ControlKind::Label, "Label46", "Type and Grade", {3960, 1290, 1440, 210}, &frame);
    Centred(WhiteBox(form.AddPlaced(ControlKind::Panel, "StlColGrade", "", {5400, 1230, 3780, 315}, &frame)));
    HelpButton(form, "Command3D1", 9240, 1260, frame);
}

// Three stacked buttons in a panel.
void StackedButtons(forms::Form& form, Control& panel, const std::array<const char*, 3>& names, bool array)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        const float top = 60.0f + 390.0f * static_cast<float>(i);
        // With array set, the buttons get indices 0, 1 and 2, so controls that share one name are
        // told apart by index; otherwise each gets -1.
        const auto index = static_cast<std::int16_t>(array ? static_cast<int>(i) : -1);
        form.AddPlaced(ControlKind::Button3D, names[i], "", {60, top, 1920, 345}, &panel, index);
    }
}

void DesignQuickPicks(forms::Form& form, Control& frame)
{
    form.AddPlaced(ControlKind::Label, "Label41", "Square Tube", {1920, 1590, 2040, 210}, &frame).SetFontBold(true);
    form.AddPlaced(ControlKind::Label, "Label49", "Size x Thickness", {240, 1920, 1560, 210}, &frame);
    HelpButton(form, "Command3D2", 960, 2220, frame);
    Control& tubes = form.AddPlaced(ControlKind::Panel, "Panel3D2", "", {1920, 1800, 2040, 1260}, &frame);
    StackedButtons(form, tubes, {"TubeCol", "TubeCol", "TubeCol"}, true);

    form.AddPlaced(ControlKind::Label, "Label40", "Round Pipe", {6240, 1590, 2040, 210}, &frame).SetFontBold(true);
    form.AddPlaced(ControlKind::Label, "Label48", "Nominal Diameter", {8400, 1920, 1080, 420}, &frame)
        .SetWordWrap(true);
    HelpButton(form, "Command3D3", 8820, 2400, frame);
    // The weight captions sit at tops 1920, 2310 and 2700, right-aligned to end at 6120, just
    // short of the pipe panel at 6240. A 210-high caption at 1920 is centred at 2025, level with
    // the first pipe button, which is centred near 1800 + 60 + 172.
    const std::array<const char*, 3> weights{"Sch. 40, Standard", "Sch. 80, Extra Str.", "Dbl Extra Strong"};
    const std::array<const char*, 3> weightNames{"Label42", "Label43", "Label44"};
    for (std::size_t i = 0; i < weights.size(); ++i)
        form.AddPlaced(ControlKind::Label, weightNames[i], weights[i],
                       {4440, 1920.0f + 390.0f * static_cast<float>(i), 1680, 210}, &frame)
            .SetAlignment(forms::Alignment::Right);
    Control& pipes = form.AddPlaced(ControlKind::Panel, "Panel3D1", "", {6240, 1800, 2040, 1260}, &frame);
    StackedButtons(form, pipes, {"StdRndBut", "ExtraRndbut", "DblRndBut"}, false);

    // Starts hidden, across the same 9240 width as the top labels, at top 3150, just below both
    // panels, which end at 1800 + 1260 = 3060.
    Control& none = Centred(form.AddPlaced(
        ControlKind::Label, "Label60", "None of the column sizes in the Kelvorin database meet the requirements.",
        {240, 3150, 9240, 225}, &frame));
    none.SetForeColor(forms::kDarkRed);
    none.SetVisible(false);
}

// All three sit at top 3480 and are 420 high, so they end at 3900, before the report frame at
// 4080.
void DesignActions(forms::Form& form, Control& frame)
{
    form.AddPlaced(ControlKind::Button3D, "PrintPreviewbutton", "OK  Select Member", {1680, 3480, 2040, 420}, &frame);
    form.AddPlaced(ControlKind::Button3D, "StlColReportBut", "Update Report", {3960, 3480, 1800, 420}, &frame);
    form.AddPlaced(ControlKind::Button3D, "NotesButton", " Add Notes", {6000, 3480, 1800, 420}, &frame);
}

// Columns start 960 apart, and values are 900 wide, which leaves a 60 gap. The third column ends
// at 3900, just left of the left value column at 3960.
constexpr float kGridLeft[] = {1080, 2040, 3000};
constexpr float kRowTop[] = {510, 810, 1110, 1410};

// A report value is an empty, centred, opaque white label with a single border.
Control& Value(forms::Form& form, Control& frame, const char* name, Box box)
{
    return Centred(WhiteBox(form.AddPlaced(ControlKind::Label, name, "", box, &frame)));
}

// "Kl/r", "ksi" and "Area" by "Actual", "Critical", "Status" and "Ratio";
// the load's status and ratio span "ksi" and "Area".
void DesignCheckGrid(forms::Form& form, Control& frame)
{
    const std::array<const char*, 3> heads{"Kl/r", "ksi", "Area"};
    const std::array<const char*, 3> headNames{"Label6", "Label7", "Label8"};
    for (std::size_t c = 0; c < heads.size(); ++c)
        Centred(form.AddPlaced(ControlKind::Label, headNames[c], heads[c], {kGridLeft[c], 270, 900, 210}, &frame));
    const std::array<const char*, 4> rows{"Actual", "Critical", "Status", "Ratio"};
    const std::array<const char*, 4> rowNames{"Label2", "Label3", "Label4", "Label5"};
    for (std::size_t r = 0; r < rows.size(); ++r)
        form.AddPlaced(ControlKind::Label, rowNames[r], rows[r], {120, kRowTop[r] + 30, 900, 210}, &frame);
    const std::array<std::array<const char*, 3>, 2> values{{{"Label22", "Label26", "Label28"},
                                                            {"Label23", "Label27", "Label29"}}};
    for (std::size_t r = 0; r < 2; ++r)
        for (std::size_t c = 0; c < 3; ++c) Value(form, frame, values[r][c], {kGridLeft[c], kRowTop[r], 900, 255});
    Value(form, frame, "Label24", {kGridLeft[0], kRowTop[2], 900, 255});
    // In the Status and Ratio rows, the second value is 1860 wide, from 2040 to 3900, spanning the
    // ksi and Area columns and the gap between them.
    Value(form, frame, "Label30", {kGridLeft[1], kRowTop[2], 1860, 255});
    Value(form, frame, "Label25", {kGridLeft[0], kRowTop[3], 900, 255});
    Value(form, frame, "Label31", {kGridLeft[1], kRowTop[3], 1860, 255});
}

// One row of a value column, laid out by DesignValueColumn as caption, value box and optional
// unit.
struct Single {
    const char* caption_name;
    const char* caption;
    const char* value;
    const char* unit_name;  // nullptr: no unit
    const char* unit;
};

constexpr std::array<Single, 6> kLeftValues{{{"Label13", "Fy", "Label36", "Label55", "ksi"},
                                             {"Label10", "L", "Label33", "Label52", "ft."},
                                             {"Label45", "l", "Label51", "Label53", "in."},
                                             {"Label9", "K", "Label32", nullptr, ""},
                                             {"Label12", "Fa", "Label35", nullptr, ""},
                                             {"Label15", "Cc", "Label38", nullptr, ""}}};
constexpr std::array<Single, 5> kRightValues{{{"Label11", "r", "Label34", "Label56", "in."},
                                              {"Label14", "E", "Label37", "Label18", "x10"},
                                              {"Label17", "Reaction", "Label19", "Label20", "lbs"},
                                              {"Label58", " Actual O.D.", "Label21", "Label59", "in."},
                                              {"Label16", "Wt. p/ft.", "Label39", "Label57", "lbs"}}};

template <std::size_t N>
void DesignValueColumn(forms::Form& form, Control& frame, const std::array<Single, N>& values, float left)
{
    for (std::size_t i = 0; i < N; ++i) {
        const Single& v = values[i];
        // Rows are 360 apart from 270, so the sixth left row sits at 2070 and ends at 2325, inside
        // the 2400-high report frame. The caption is 1080 wide and right-aligned, the value box
        // starts at left + 1140, and the unit at left + 2160.
        const float top = 270.0f + 360.0f * static_cast<float>(i);
        form.AddPlaced(ControlKind::Label, v.caption_name, v.caption, {left, top + 30, 1080, 210}, &frame)
            .SetAlignment(forms::Alignment::Right);
        Value(form, frame, v.value, {left + 1140, top, 960, 255});
        if (v.unit_name != nullptr)
            form.AddPlaced(ControlKind::Label, v.unit_name, v.unit, {left + 2160, top + 30, 360, 210}, &frame);
    }
}

void DesignReport(forms::Form& form, Control& selection)
{
    // Nested in the selection frame at top 4080 and 2400 high, it ends at 6480, inside the
    // selection frame's 6600.
    Control& report =
        form.AddPlaced(ControlKind::Frame, "Frame3D2", "COLUMN REPORT", {240, 4080, 9360, 2400}, &selection);
    DesignCheckGrid(form, report);
    DesignValueColumn(form, report, kLeftValues, 3960);
    DesignValueColumn(form, report, kRightValues, 6480);
    // The raised 6 of "x10", and the self weight help beside "lbs".
    form.AddPlaced(ControlKind::Label, "Label54", "6", {8940, 580, 120, 180}, &report).SetFontSize(6);
    // Row 4 of the right column is at top 1710 and its unit caption ends at 9000, so this button
    // follows it directly.
    HelpButton(form, "Command3D4", 9000, 1740, report);
}

}  // namespace

void DesignForm10(state::App& app, forms::Form& form)
{
    form.SetCaption("Kelvorin    Steel Column Selection Form 2");
    DesignMenus(form);
    form.SetClientSize(9960, 6720);
    Control& selection =
        form.AddPlaced(ControlKind::Frame, "Frame3D1", "COLUMN SELECTION", {120, 60, 9720, 6600}, nullptr);
    DesignSizeAndGrade(form, selection);
    DesignQuickPicks(form, selection);
    DesignActions(form, selection);
    DesignReport(form, selection);
    // Called last, once every named control above has been added.
    InstallSteelColumnSelection(app, form);
}

}  // namespace kelvorin::columns
