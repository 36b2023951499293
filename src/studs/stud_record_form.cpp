/*
 * Builds Form28, the stud data record, and wires the panel's Report button that opens it.
 * DesignForm28 sets the caption and white background, then adds the menus, the screen frames,
 * every label from the layout table, the Print button and the stud diagram, sizes the client area,
 * and attaches the record's commands last, once all controls exist. WireStudReport runs the stud
 * check again and shows the record only when that check completed.
 */
#include "studs/stud_record_form.h"

#include "studs/stud_check.h"
#include "studs/stud_diagram.h"
#include "studs/stud_record_commands.h"
#include "studs/stud_record_layout.h"

namespace kelvorin::studs {
namespace {

using forms::ControlKind;

// The frames of the record's blocks, for the screen only: printing draws
// its own rules.
void AddFrames(forms::Form& form)
{
    struct Frame {
        const char* name;
        float left, top, width, height;
    };
    // Left, top, width and height in twips.
    for (const Frame& frame : {Frame{"Shape1", 1080, 5820, 3675, 1275}, Frame{"Shape2", 2760, 3300, 4875, 2055},
                               Frame{"Shape3", 6300, 5820, 2595, 615}, Frame{"Shape4", 6300, 6480, 2595, 1095},
                               Frame{"Shape5", 120, 3300, 2595, 2055}}) {
        forms::Control& shape = form.Add(ControlKind::Shape, frame.name);
        shape.Move(frame.left, frame.top, frame.width, frame.height);
    }
}

void DesignMenus(forms::Form& form)
{
    // "Back" is a top-level menu; Print and Exit sit under File.
    form.AddMenu("MnuBack", "<- &Back");
    forms::Control& file = form.AddMenu("MnuFile", "&File");
    form.AddMenu("MnuPrint", "Print", &file);
    form.AddMenu("MnuExit", "Exit", &file);
}

void AddPrintButton(forms::Form& form)
{
    forms::Control& print = form.Add(ControlKind::Button, "CmdPrint");
    print.SetCaption("Print");
    print.Move(180, 2520, 915, 375);
    print.SetFontBold(true);
}

void AddDiagram(forms::Form& form)
{
    forms::Control& image = form.Add(ControlKind::Image, "Image1");
    image.Move(kDiagramLeft, kDiagramTop, kDiagramWidth, kDiagramHeight);
    image.SetDrawing(StudDiagram());
}

}  // namespace

void DesignForm28(state::App& app, forms::Form& form)
{
    form.SetCaption("Kelvorin   Wind/Stud Combined Loading Data Record");
    form.SetBackColor(forms::kWhite);
    DesignMenus(form);
    AddFrames(form);
    for (const StudRecordLabel& design : StudRecordLabels()) AddStudRecordLabel(form, design);
    AddPrintButton(form);
    AddDiagram(form);
    form.SetClientSize(kForm28ClientWidth, kForm28ClientHeight);
    // Attached after every control has been added.
    WireStudRecordCommands(app, form);
}

// "Report" checks the stud again and shows its record only when that check
// completed: a refused or failed run keeps its message and the panel.
void WireStudReport(state::App& app, forms::Form& form)
{
    // Captures app and the panel form by reference, so both must outlive the handler.
    form.Ctl("StudReportbutton").on_click = [&app, &form](forms::Control&) {
        if (!RunStudCheck(app).Completed()) return;
        // Form28 is shown before the panel is hidden. Its activation rebuilds the labels from the
        // check just run.
        app.form("Form28").Show();
        form.Hide();
    };
}

}  // namespace kelvorin::studs
