// "&Print Notch" and "Print": the layout filled from the tool, the printer
// dialog, and each copy printed as its own document in portrait.

#include "notch/notch_printout.h"

#include <optional>

#include "platform/drawing_printing.h"
#include "records/label_printing.h"

namespace kelvorin::notch {
namespace {

using platform::MsgIcon;

constexpr double kFontPoints = 9;
constexpr int kPenDots = 4;
constexpr int kDotsPerInch = 300;

void Tell(state::App& app, const char* text) { app.platform().ShowMessage(text, MsgIcon::Exclamation); }

// One label at its place, aligned by its caption's measured width. A
// hidden label prints nothing. False after its message.
bool PrintLayoutLabel(state::App& app, const forms::Control& label)
{
    if (!label.Visible() || records::PrintLabelCaption(app.platform().printer(), label)) return true;
    Tell(app, "Error printing Draw-Lable Procedure.");
    return false;
}

bool DrawRulesAndBoxes(platform::Printer& printer)
{
    for (const LayoutRule& rule : kLayoutRules)
        if (!printer.Line(rule.x1, rule.y1, rule.x2, rule.y2)) return false;
    for (const LayoutBox& box : kLayoutBoxes)
        if (!printer.Box(box.left, box.top, box.width, box.height)) return false;
    return true;
}

// The page once, without ending the document. A label that fails is told
// and skipped; a rule, box or the diagram that fails ends the page set-up.
void PrintLayoutForm(state::App& app, forms::Form& page)
{
    platform::Printer& printer = app.platform().printer();
    printer.SetFontName("Arial");
    printer.SetFontSize(kFontPoints);
    printer.SetOrigin((printer.PageWidth() - page.Width()) / 2, (printer.PageHeight() - page.Height()) / 8);
    printer.SetDotsPerInch(kDotsPerInch);
    printer.SetDrawWidth(kPenDots);
    page.Ctl("Label37").SetCaption(app.notch.degrees_flag == -1 ? "degrees" : ":12 pitch");
    for (const forms::Control* control : page.Controls())
        if (control->Kind() == forms::ControlKind::Label) PrintLayoutLabel(app, *control);
    printer.SetBold(false);
    printer.SetItalic(false);
    printer.SetUnderline(false);
    const bool drawn = DrawRulesAndBoxes(printer) &&
                       platform::PrintDrawing(printer, page.Ctl(kLayoutDiagram).GetDrawing(), kDiagramLeft,
                                              kDiagramTop, kDiagramPrintWidth, kDiagramPrintHeight);
    if (!drawn) Tell(app, "Error printing.");
}

}  // namespace

NotchPrintOutcome PrintNotchReport(state::App& app)
{
    if (app.notch.results_ready_flag == 0) {
        app.platform().ShowMessage("Please complete the form and click 'OK Calculate' to generate a report.");
        return NotchPrintOutcome::Refused;
    }
    if (!TessivaneLoad(app)) return NotchPrintOutcome::Failed;
    platform::Printer& printer = app.platform().printer();
    const std::optional<platform::PrintSetup> setup = app.platform().PrintDialog({false, 1, printer.orientation()});
    if (!setup) {
        Tell(app, "Report could not be printed.");
        return NotchPrintOutcome::Failed;
    }
    printer.SetOrientation(platform::Orientation::Portrait);
    forms::Form& page = app.form("TessivanePrintForm");
    // To a printer each copy is a document of its own; copies to a file are
    // pages of that one file, which a second document would overwrite.
    const bool toFile = !setup->outputFile.empty();
    for (int copy = 1; copy <= setup->copies; ++copy) {
        PrintLayoutForm(app, page);
        const bool more = copy < setup->copies;
        const bool ended = toFile && more ? printer.NewPage() : printer.EndDoc();
        if (!ended) {
            Tell(app, "Report could not be printed.");
            printer.KillDoc();
            return NotchPrintOutcome::Failed;
        }
    }
    return NotchPrintOutcome::Printed;
}

void WireNotchPrinting(state::App& app, forms::Form& form)
{
    form.Ctl("MnuPrintnotch").on_click = [&app](forms::Control&) { PrintNotchReport(app); };
    form.Ctl("PrintCmd").on_click = [](forms::Control& button) {
        button.form().Ctl("MnuPrintnotch").RaiseClick();
    };
}

}  // namespace kelvorin::notch
