/*
 * Builds Form20 in code: the menus, a Column Selection frame with the five pick rows and the pick
 * boxes, and a nested Column Report frame holding the check grid and the factors. Places are in
 * twips, relative to the parent frame. The design steps only create controls. DesignForm20 runs
 * them before the three installers, which find the controls by the names given here.
 */
#include "columns/wood_column_selection_form.h"

#include <array>
#include <string>

#include "columns/wood_column_selection_parts.h"
#include "columns/wood_column_service_factors.h"

namespace kelvorin::columns {
namespace {

using forms::Box;
using forms::Control;
using forms::ControlKind;

// The background of NoneWorkLabel, which stands out against the frame once it is made opaque.
constexpr forms::Color kLightGrey{192, 192, 192};

// Items given a parent (&file, &go) are placed under that menu; the others stand on the menu bar.
void DesignMenus(forms::Form& form)
{
    form.AddMenu("backmnu", "<- &Back");
    Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuNew", "&New Column", &file);
    form.AddMenu("MnuSep1", "-", &file);
    form.AddMenu("MnuExit", "E&xit Columns", &file);
    Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuCriteria", "Column Criteria Form&1", &go);
    form.AddMenu("MnuColData", "Column Data Record Form&3", &go);
    form.AddMenu("MnuHelp", "&Help");
}

Control& Centred(Control& control)
{
    control.SetAlignment(forms::Alignment::Center);
    return control;
}

// The five rows: a breadth name and the button of its smallest passing depth.
void DesignPickRows(forms::Form& form, Control& frame)
{
    form.AddPlaced(ControlKind::Label, "Label1", "Click on a button below or edit the D1 or D2 boxes at right.",
                   {240, 300, 3480, 420}, &frame)
        .SetWordWrap(true);
    Centred(form.AddPlaced(ControlKind::Label, "Label14", "D1", {360, 780, 1080, 210}, &frame));
    Centred(form.AddPlaced(ControlKind::Label, "Label22", "D2", {1560, 780, 840, 210}, &frame));
    // Worked row: i = 4 gives top 1020 + 1560 = 2580. The button then ends at 2925, above
    // NoneWorkLabel at 3030. The width label sits 60 lower, which centres its 225 height on the
    // 345-high button.
    for (int i = 0; i < kColumnPickRows; ++i) {
        const float top = 1020.0f + 390.0f * static_cast<float>(i);
        // The row index makes ColWid and ColDep control arrays; PickRow later reads the clicked
        // button's index back to find the matching width label.
        const auto index = static_cast<std::int16_t>(i);
        Centred(form.AddPlaced(ControlKind::Label, "ColWid", "", {360, top + 60, 1080, 225}, &frame, index));
        form.AddPlaced(ControlKind::Button, "ColDep", "", {1560, top, 840, 345}, &frame, index);
    }
    Control& none = Centred(form.AddPlaced(ControlKind::Label, "NoneWorkLabel", "", {240, 3030, 3480, 420}, &frame));
    none.SetTransparent(false);
    none.SetBackColor(kLightGrey);
    none.SetWordWrap(true);
}

void DesignPickBoxes(forms::Form& form, Control& frame)
{
    Centred(form.AddPlaced(ControlKind::Label, "Label50", "D1   x", {3960, 300, 1320, 210}, &frame));
    Centred(form.AddPlaced(ControlKind::Label, "Label51", "D2", {5400, 300, 960, 210}, &frame));
    // D1selected takes at most 7 characters and D2selected at most 6.
    Centred(form.AddPlaced(ControlKind::TextBox, "D1selected", "", {3960, 540, 1320, 315}, &frame)).SetMaxLength(7);
    Centred(form.AddPlaced(ControlKind::TextBox, "D2selected", "", {5400, 540, 960, 315}, &frame)).SetMaxLength(6);
    form.AddPlaced(ControlKind::Label, "Label6", "", {3960, 960, 4920, 630}, &frame).SetWordWrap(true);
    form.AddPlaced(ControlKind::Label, "Label23", "Species and Grade", {3960, 1680, 3600, 210}, &frame);
    Centred(form.AddPlaced(ControlKind::TextBox, "SelectColumnText", "", {3960, 1920, 4920, 315}, &frame))
        .SetMaxLength(30);
    form.AddPlaced(ControlKind::Label, "Label5", "Column Type:", {3960, 2340, 1440, 210}, &frame);
    form.AddPlaced(ControlKind::Label, "cLabelType", "", {5460, 2340, 3420, 210}, &frame);
    form.AddPlaced(ControlKind::Label, "Label7", "Using Values for:", {3960, 2580, 1440, 210}, &frame);
    form.AddPlaced(ControlKind::Label, "cLabelvalue", "", {5460, 2580, 3420, 210}, &frame);
    form.AddPlaced(ControlKind::Button, "ColPickCmdOK", "Update Report", {3960, 2940, 1440, 420}, &frame);
    form.AddPlaced(ControlKind::Button, "CmdColReportOK", "OK  Select Member", {5520, 2940, 1800, 420}, &frame);
    form.AddPlaced(ControlKind::Button, "Command2", " Add Notes", {7440, 2940, 1440, 420}, &frame);
}

// A report value: white, single border, centred.
void AddValue(forms::Form& form, Control& frame, const char* name, Box box)
{
    Control& value = Centred(form.AddPlaced(ControlKind::Label, name, "", box, &frame));
    value.SetTransparent(false);
    value.SetBackColor(forms::kWhite);
    value.SetBorderStyle(1);
}

// Rows step 300 twips. Captions sit 30 below a row's top so that the 210-high caption lines up
// with the 255-high value box beside it.
constexpr float kRowTop[] = {510, 810, 1110, 1410};
constexpr float kRowHeight = 255;

// "le/d", "PSI" and "Area" by "Actual", "Critical", "Status" and "Ratio".
void DesignCheckGrid(forms::Form& form, Control& frame)
{
    const std::array<const char*, 3> heads{"le/d", "PSI", "Area"};
    const std::array<const char*, 3> headNames{"Label59", "Label60", "Label61"};
    const std::array<float, 3> columnLeft{1080, 2040, 3000};
    for (std::size_t c = 0; c < heads.size(); ++c)
        Centred(form.AddPlaced(ControlKind::Label, headNames[c], heads[c], {columnLeft[c], 270, 900, 210}, &frame));
    const std::array<const char*, 4> rows{"Actual", "Critical", "Status", "Ratio"};
    const std::array<const char*, 4> rowNames{"Label62", "Label63", "Label64", "Label66"};
    // The value labels by row, per column; Area has no status and ratio.
    const std::array<std::array<const char*, 3>, 4> values{{{"Label25", "Label49", "Label47"},
                                                            {"Label65", "Label55", "Label58"},
                                                            {"Label3", "Label56", nullptr},
                                                            {"Label4", "Label57", nullptr}}};
    // A null entry creates no control; this is how the Area column gets only its Actual and
    // Critical rows.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        form.AddPlaced(ControlKind::Label, rowNames[r], rows[r], {120, kRowTop[r] + 30, 900, 210}, &frame);
        for (std::size_t c = 0; c < 3; ++c)
            if (values[r][c] != nullptr)
                AddValue(form, frame, values[r][c], {columnLeft[c], kRowTop[r], 900, kRowHeight});
    }
}

// One factor cell: the name and text of its caption label, and the name of its value label.
struct Factor {
    const char* captionName;
    const char* caption;
    const char* value;
};

// Three columns of factors, each a caption and its value label.
void DesignFactors(forms::Form& form, Control& frame)
{
    // Titled by the report of each pick; until then as a dry column's.
    const ServiceFactorTitles dry = TitlesOf(ServiceFactors::WetService);
    const std::array<std::array<Factor, 4>, 3> columns{{
        {{{"Label20", "d", "Label21"},
          {"Label18", "le", "Label19"},
          {"Label44", "Cp", "Label45"},
          {"Label28", "FcE", "Label29"}}},
        {{{"Label38", "Cf", "Label39"},
          {"Label26", "c", "Label27"},
          {"Label30", "KcE", "Label31"},
          {"Label42", "Adj E'", "Label43"}}},
        {{{"Label34", dry.for_e, "Label35"},
          {"Label36", dry.for_fc, "Label37"},
          {"Label32", "Builtup Kf", "Label33"},
          {"Label40", "Adj Fc*", "Label41"}}},
    }};
    const std::array<float, 3> captionLeft{4080, 5460, 7020};
    const std::array<float, 3> captionWidth{420, 600, 900};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < 4; ++r) {
            const Factor& f = columns[c][r];
            form.AddPlaced(ControlKind::Label, f.captionName, f.caption,
                           {captionLeft[c], kRowTop[r] + 30, captionWidth[c], 210}, &frame)
                .SetAlignment(forms::Alignment::Right);
            // Each value starts 60 twips right of its caption. Column 0: 4080 + 420 + 60 = 4560,
            // and with width 780 it ends at 5340, before the next caption at 5460. Column 2: 7020
            // + 900 + 60 = 7980, ending at 8760 inside the 8880-wide report frame.
            AddValue(form, frame, f.value, {captionLeft[c] + captionWidth[c] + 60, kRowTop[r], 780, kRowHeight});
        }
    }
}

void DesignReport(forms::Form& form, Control& selection)
{
    // The report frame lies inside the selection frame, below the pick rows and the NoneWorkLabel
    // (which ends at 3450).
    Control& report =
        form.AddPlaced(ControlKind::Frame, "Frame3D3", "Column Report", {120, 3600, 8880, 2160}, &selection);
    DesignCheckGrid(form, report);
    DesignFactors(form, report);
    // Dcontrollabel sits below the grid, whose last row ends at 1410 + 255 = 1665.
    form.AddPlaced(ControlKind::Label, "Dcontrollabel", "", {120, 1800, 8640, 225}, &report);
}

}  // namespace

// The installers look controls up by name, so every Design step has to run before them.
void DesignForm20(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin   Wood Column Selection Form 2");
    DesignMenus(form);
    // The selection frame spans 120 to 9240 across and 60 to 6000 down, inside the 9360 by 6120
    // client area.
    form.SetClientSize(9360, 6120);
    Control& selection =
        form.AddPlaced(ControlKind::Frame, "Frame3D2", "Column Selection", {120, 60, 9120, 5940}, nullptr);
    DesignPickRows(form, selection);
    DesignPickBoxes(form, selection);
    DesignReport(form, selection);
    InstallColumnPickShowing(app, form);
    InstallColumnPick(app, form);
    InstallColumnPickMenus(app, form);
}

}  // namespace kelvorin::columns
