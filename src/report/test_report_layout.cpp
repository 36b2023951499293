/*
 * Builds the controls of the test report form in four passes: the menu bar, the top panel of size
 * labels and step buttons, the Beam Test Report frame with one column per kGridColumns entry, and
 * the note lines below that frame. Every control goes through Add, so the order of the statements
 * is the order in which the controls are created. AddPanel and AddHelpButton add the grey value
 * panels and the captionless picture buttons inside a given frame. The four functions share
 * nothing but the form they are handed.
 */
#include "report/test_report_layout.h"

namespace kelvorin::report {
namespace {

using forms::ControlKind;
using forms::Shortcut;

using forms::Box;

forms::Control& Add(forms::Form& form, ControlKind kind, const char* name, const char* caption, Box box,
                    forms::Control* container = nullptr)
{
    // The placed control comes back by reference so that callers can chain setters on it; a later
    // setter, such as Command1's SetFontBold(false), overrides the bold set here.
    forms::Control& control = form.AddPlaced(kind, name, caption, box, container);
    // Buttons carry the form's own bold font.
    if (kind == ControlKind::Button || kind == ControlKind::Button3D) control.SetFontBold(true);
    return control;
}

const forms::Font kPanelFont{"MS Sans Serif", 13.5f, true, false, false};

forms::Control& AddPanel(forms::Form& form, const char* name, Box box, forms::Control& frame)
{
    // Panels have no caption and always sit inside the given frame; the grey back, black text and
    // shared panel font are set after placement.
    forms::Control& panel = Add(form, ControlKind::Panel, name, "", box, &frame);
    panel.SetBackColor(kPanelGrey);
    panel.SetForeColor(forms::kBlack);
    panel.SetFont(kPanelFont);
    return panel;
}

// A small square help button without a caption.
forms::Control& AddHelpButton(forms::Form& form, const char* name, Box box, forms::Control& frame)
{
    // Add makes this Button3D bold; it shows the picture named tip in place of a caption.
    forms::Control& button = Add(form, ControlKind::Button3D, name, "", box, &frame);
    button.SetPictureName("tip");
    return button;
}

}  // namespace

void DesignReportMenus(forms::Form& form)
{
    // Menus with no parent form the bar in this order; those given file or go become their items,
    // with Ctrl+N on New and F1, F2 and F4 on the Goto items.
    form.AddMenu("backmnu", "<- &Back");
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuNew", "&New", &file, Shortcut::Ctrl('N'));
    form.AddMenu("MnuExit", "E&xit Kelvorin", &file);
    forms::Control& go = form.AddMenu("MnuGoto", "&Goto");
    form.AddMenu("MnuCriteria", "Criteria Form&1", &go, Shortcut::F(1));
    form.AddMenu("MnuBack", "Selection Form&2", &go, Shortcut::F(2));
    form.AddMenu("MnuDataRecord", "&DataRecord", &go, Shortcut::F(4));
    form.AddMenu("MnuHelp", "&Help");
}

void DesignReportTop(forms::Form& form)
{
    forms::Control& top = Add(form, ControlKind::Panel, "Panel3D1", "", {840, 360, 9150, 1755});
    Add(form, ControlKind::Label, "Label1", "Tested Member", {1260, 120, 1755, 195}, &top);
    Add(form, ControlKind::Label, "StlBreadthLabel", "", {3120, 120, 2115, 195}, &top)
        .SetAlignment(forms::Alignment::Right);
    Add(form, ControlKind::Label, "GradeLabel", "", {4080, 120, 2130, 195}, &top).SetAlignment(forms::Alignment::Right);
    Add(form, ControlKind::Label, "StlDepthLabel", "", {5280, 120, 615, 195}, &top);
    // Panel3D2 covers 1200 to 6300 across and 390 to 750 down, which encloses DisplayChoice's 1200
    // to 6255 and 420 to 735; it is added first.
    Add(form, ControlKind::Panel, "Panel3D2", "", {1200, 390, 5100, 360}, &top).SetBackColor(forms::kWhite);
    forms::Control& choice = Add(form, ControlKind::Panel, "DisplayChoice", "", {1200, 420, 5055, 315}, &top);
    choice.SetBackColor(forms::kWhite);
    choice.SetFont(kPanelFont);

    // "OK  Select Member" is the default button: Enter presses it.
    form.SetDefaultButton(&Add(form, ControlKind::Button, "Command2", "OK  Select Member", {6540, 360, 1992, 396}, &top));
    // Add made this button bold and the call after it turns that off, so Command1 is the only
    // plain Button here that is not bold.
    Add(form, ControlKind::Button, "Command1", " Add Notes", {6540, 840, 2004, 372}, &top).SetFontBold(false);
    Add(form, ControlKind::Button3D, "CmdNextWidth", "Breadth +", {1200, 840, 1155, 375}, &top);
    Add(form, ControlKind::Button3D, "CmdNextWidthDn", "Breadth -", {2400, 840, 1155, 375}, &top);
    Add(form, ControlKind::Button3D, "CmdNextSize", "Depth +", {3840, 840, 1155, 375}, &top);
    Add(form, ControlKind::Button3D, "CmdNextSizeDn", "Depth -", {5040, 840, 1155, 375}, &top);
    // StlForward and StlBack take the same left and top as CmdNextWidthDn and CmdNextSize.
    Add(form, ControlKind::Button, "StlForward", "Next", {2400, 840, 1152, 372}, &top);
    Add(form, ControlKind::Button, "StlBack", "Previous", {3840, 840, 1152, 372}, &top);
    forms::Control& smaller = Add(form, ControlKind::Label, "SmallChoice", "", {840, 1320, 5715, 195}, &top);
    smaller.SetAlignment(forms::Alignment::Center);
    smaller.SetForeColor(forms::kDarkRed);
}

void DesignReportGrid(forms::Form& form)
{
    forms::Control& frame = Add(form, ControlKind::Frame, "Frame3D1", "Beam Test Report", {840, 2520, 9150, 3075});
    frame.SetFontBold(false);
    AddHelpButton(form, "Command3D1", {180, 360, 195, 195}, frame);
    forms::Control& notice =
        Add(form, ControlKind::Label, "Unbalancedlabel",
            "Overhanging members should be checked for unbalanced live loads.", {1920, 180, 5175, 195}, &frame);
    notice.SetAlignment(forms::Alignment::Center);
    notice.SetForeColor(forms::kDarkRed);
    // Both the notice and the help button added next start hidden.
    notice.SetVisible(false);
    AddHelpButton(form, "unbalancedbutton", {7080, 180, 195, 195}, frame).SetVisible(false);

    // Each row label sits 60 twips below its panels' top: Actual is at 900 beside panels at 840,
    // and each later row is 360 lower, so Ratio is at 1980.
    const std::array<std::pair<const char*, const char*>, 4> rows{
        {{"Label13", "Actual"}, {"Label12", "Critical"}, {"Label14", "Status"}, {"Label9", "Ratio"}}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Add(form, ControlKind::Label, rows[r].first, rows[r].second, {1080, 900.0f + 360 * r, 675, 255}, &frame);
    }
    for (std::size_t c = 0; c < kGridColumns.size(); ++c) {
        const GridColumn& column = kGridColumns[c];
        // Columns step 1020 twips from 1740, so the lefts are 1740, 2760, 3780, 4800, 5820 and
        // 6840; each heading and panel is 975 wide, which leaves a 45-twip gap.
        const float left = 1740.0f + 1020 * c;
        forms::Control& heading =
            Add(form, ControlKind::Label, column.heading, column.caption, {left, 420, 975, 435}, &frame);
        heading.SetAlignment(forms::Alignment::Center);
        heading.SetWordWrap(true);
        // Only the Label7 heading is given an explicit black text colour here.
        if (std::string_view(column.heading) == "Label7") heading.SetForeColor(forms::kBlack);
        const std::array<const char*, 4> panels{column.actual, column.critical, column.status, column.ratio};
        for (std::size_t r = 0; r < panels.size(); ++r) {
            // Only the DeflPercent panel is 972 by 312 instead of 975 by 315; it is column 2, row
            // 3, so its box starts at 3780, 1920.
            const bool deflection_ratio = std::string_view(panels[r]) == "DeflPercent";
            AddPanel(form, panels[r],
                     {left, 840.0f + 360 * r, deflection_ratio ? 972.0f : 975.0f, deflection_ratio ? 312.0f : 315.0f},
                     frame);
        }
    }
    // The alert line lies below the last panel row, which ends at 1920 + 315 = 2235.
    forms::Control& alerts = Add(form, ControlKind::Label, "DeflTooHigh", "", {600, 2400, 8115, 195}, &frame);
    alerts.SetAlignment(forms::Alignment::Center);
    alerts.SetForeColor(forms::kDarkRed);
}

void DesignReportNoteLines(forms::Form& form)
{
    // The note lines have no container and start below the grid frame, which ends at 2520 + 3075 =
    // 5595; the first two rows pair a label at 1020 with one at 6120.
    Add(form, ControlKind::Label, "Label11", "", {1020, 5940, 5055, 195});
    Add(form, ControlKind::Label, "Label10", "", {6120, 5940, 3675, 195});
    Add(form, ControlKind::Label, "Label6", "", {1020, 6180, 5055, 195});
    Add(form, ControlKind::Label, "Label15", "", {6120, 6180, 3675, 195});
    Add(form, ControlKind::Label, "DeadDefl", "", {1020, 6420, 8715, 195}).SetForeColor(forms::kDarkRed);
    Add(form, ControlKind::Label, "Modifiers", "", {1020, 6660, 8715, 195});
    // This is the only note line that is 615 high and wraps.
    Add(form, ControlKind::Label, "NoSplitLabel", "", {1440, 6900, 7695, 615}).SetWordWrap(true);
}

}  // namespace kelvorin::report
