/*
 * Builds the report header form Form7 in code: top-level menus, a "Report Header" frame holding
 * the heading, date, record and button rows, and a hidden print panel below the frame. Each Design
 * step places controls by name through one helper and keeps the returned control only where it
 * must set more properties or nest children. Tab order, client size and the three Wire calls come
 * last, after every control and menu named on the form exists.
 */
#include "records/report_header_form.h"

#include "records/record_printing.h"
#include "records/record_saving.h"
#include "records/report_header_commands.h"

namespace kelvorin::records {
namespace {

using forms::ControlKind;

// Packs the four numbers into the placement rectangle. A null container puts the control on the
// form itself, as the outer frame and the print panel do. The returned reference lets callers set
// more properties or use the control as a container.
forms::Control& Add(forms::Form& form, ControlKind kind, const char* name, const char* caption,
                    forms::Control* container, float left, float top, float width, float height)
{
    return form.AddPlaced(kind, name, caption, {left, top, width, height}, container);
}

// Every text box has an empty caption and a height of 315. maxLength caps the characters a box
// takes, from 8 for the initials up to 110 for each heading line.
forms::Control& AddBox(forms::Form& form, const char* name, std::int32_t maxLength, forms::Control* frame,
                       float left, float top, float width)
{
    forms::Control& box = Add(form, ControlKind::TextBox, name, "", frame, left, top, width, 315);
    box.SetMaxLength(maxLength);
    return box;
}

// Every quick-tip button is the same 240 by 240 square with the "tip" picture and tool tip, so
// only its name and position vary.
forms::Control& AddTip(forms::Form& form, const char* name, forms::Control* frame, float left, float top)
{
    forms::Control& tip = Add(form, ControlKind::Button3D, name, "", frame, left, top, 240, 240);
    tip.SetPictureName("tip");
    tip.SetToolTip("Click for Quick-Tip");
    return tip;
}

void DesignHeadingRows(forms::Form& form, forms::Control* frame)
{
    Add(form, ControlKind::Label, "Label1",
        "Optional Heading for Report - You can save a permanent heading in Options, Form 1", frame, 1320, 300,
        7200, 255);
    AddTip(form, "Command3D2", frame, 8580, 285);
    // At top 600 with height 675, Clear reaches 1275. That is the bottom of Heading2 (960 plus
    // 315), so the button stands beside both heading lines.
    Add(form, ControlKind::Button, "CmdClear", "Clear -->", frame, 120, 600, 1080, 675);
    AddBox(form, "Heading1", 110, frame, 1320, 600, 7800);
    AddBox(form, "Heading2", 110, frame, 1320, 960, 7800);
}

void DesignDateRow(forms::Form& form, forms::Control* frame)
{
    Add(form, ControlKind::Label, "Label2", "Date", frame, 1320, 1500, 540, 255);
    AddBox(form, "Datebox", 12, frame, 1860, 1440, 1140);
    Add(form, ControlKind::Label, "Label4", "Initials", frame, 3180, 1500, 660, 255);
    AddBox(form, "Initialbox", 8, frame, 3840, 1440, 960);
    Add(form, ControlKind::Label, "Label12", "The selected Font is:", frame, 5040, 1500, 1740, 255);
    forms::Control& font = Add(form, ControlKind::Label, "CurrentFontLabel", "", frame, 6840, 1500, 2280, 255);
    font.SetFontBold(true);
    Add(form, ControlKind::Label, "Label13", "( Arial font is recommended )", frame, 5040, 1800, 4080, 255);
}

void DesignRecordRows(forms::Form& form, forms::Control* frame)
{
    AddTip(form, "Command3D3", frame, 600, 2235);
    Add(form, ControlKind::Label, "Label7", "Project Title", frame, 960, 2250, 1500, 255);
    // The three record boxes step down by 360 (2190, 2550, 2910), and each label sits 60 below its
    // box's top.
    AddBox(form, "Text1", 35, frame, 2520, 2190, 4560);
    Add(form, ControlKind::Label, "Label8", "Item Description", frame, 960, 2610, 1500, 255);
    AddBox(form, "Text2", 30, frame, 2520, 2550, 4560);
    Add(form, ControlKind::Label, "Label9", "Beam ID", frame, 960, 2970, 1500, 255);
    AddBox(form, "Text3", 25, frame, 2520, 2910, 4560);
    Add(form, ControlKind::CheckBox, "HighDPI", "600 dpi printout", frame, 2520, 3360, 1980, 285);
    AddTip(form, "Command3D1", frame, 4560, 3382);
    Add(form, ControlKind::CheckBox, "LoadDiagram", "Print Load Diagram", frame, 5400, 3360, 2280, 285);
    Add(form, ControlKind::Label, "Label10", "Selection", frame, 960, 3810, 1500, 255);
    forms::Control& selection = Add(form, ControlKind::Panel, "PrintBeamSelect", "", frame, 2520, 3750, 6600, 360);
    selection.SetBackColor(forms::kWhite);
    selection.SetFontBold(true);
}

void DesignButtons(forms::Form& form, forms::Control* frame)
{
    // The buttons are 2040 wide at a pitch of 2160 (600, 2760, 4920, 7080), so the last ends at
    // 9120, inside the frame's 9240.
    Add(form, ControlKind::Button, "CmdPrint", "&Print Data Record", frame, 600, 4320, 2040, 435);
    Add(form, ControlKind::Button, "Command1", "&Save Data Record", frame, 2760, 4320, 2040, 435);
    Add(form, ControlKind::Button, "Command2", " &Add Notes", frame, 4920, 4320, 2040, 435);
    Add(form, ControlKind::Button, "Command3", "&Close", frame, 7080, 4320, 2040, 435);
    Add(form, ControlKind::Label, "Label3",
        "To print the loading diagram your paper orientation must be set to 'portrait'.  You may change this "
        "setting in Print Setup.",
        frame, 240, 4935, 8880, 255);
    Add(form, ControlKind::Label, "Label5",
        "If you change printers in Kelvorin, you may reset your default printer by selecting Print Setup on the "
        "Menu bar.",
        frame, 240, 5205, 8880, 255);
}

void DesignPrintPanel(forms::Form& form)
{
    // The panel sits on the form, not in the frame: the frame ends at 5700 (120 plus 5580) and the
    // panel starts at 5760. Label6 is nested two deep, inside ReportName inside PrintPanel.
    forms::Control& panel = Add(form, ControlKind::Panel, "PrintPanel", "", nullptr, 120, 5760, 9240, 495);
    panel.SetVisible(false);
    Add(form, ControlKind::Label, "Label11", "Printing Data Record...", &panel, 240, 120, 2280, 255);
    forms::Control& name = Add(form, ControlKind::Panel, "ReportName", "", &panel, 2640, 60, 6480, 375);
    Add(form, ControlKind::Label, "Label6", "", &name, 120, 60, 6240, 255);
}

void DesignMenus(forms::Form& form)
{
    // The default null parent makes a top-level menu. The File items pass the File menu, and "-"
    // is the separator between them.
    auto menu = [&form](const char* name, const char* caption, forms::Control* parent = nullptr) -> forms::Control& {
        return form.AddMenu(name, caption, parent);
    };
    menu("backmnu", "<- &Back");
    forms::Control& file = menu("MnuFile", "&File");
    menu("MnuSaveRec", "&Save Record", &file);
    menu("Mnuhyphen", "-", &file);
    menu("MnuClose", "&Close", &file);
    menu("MnuFont", "F&onts");
    menu("FileManager", "&Explorer");
    menu("Mnusetup", "P&rint Setup");
}

void SetTabOrder(forms::Form& form)
{
    // Indices run from 0 in list order, so Text1 gets 0 and PrintBeamSelect 17. Each name must
    // already be on the form, which is why this runs after all Design steps.
    std::int16_t index = 0;
    for (const char* name : {"Text1", "Text2", "Text3", "CmdPrint", "Command1", "Command2", "Command3", "CmdClear",
                             "Heading1", "Heading2", "Datebox", "Initialbox", "HighDPI", "LoadDiagram",
                             "Command3D2", "Command3D3", "Command3D1", "PrintBeamSelect"}) {
        form.Ctl(name).SetTabIndex(index++);
    }
}

}  // namespace

void DesignForm7(state::App& app, forms::Form& form)
{
    form.SetCaption(" Kelvorin   Report Header Form");
    DesignMenus(form);
    forms::Control& frame = Add(form, ControlKind::Frame, "Frame3D1", "Report Header", nullptr, 120, 120, 9240, 5580);
    DesignHeadingRows(form, &frame);
    DesignDateRow(form, &frame);
    DesignRecordRows(form, &frame);
    DesignButtons(form, &frame);
    DesignPrintPanel(form);
    SetTabOrder(form);
    // Width 9480 leaves 120 right of the frame (120 + 9240 = 9360), matching its left margin.
    // Height 6375 covers the print panel's bottom at 6255.
    form.SetClientSize(9480, 6375);
    WireReportHeaderCommands(app, form);
    WireRecordPrinting(app, form);
    WireRecordSaving(app, form);
}

}  // namespace kelvorin::records
