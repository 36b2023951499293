/*
 * Prints record forms label by label onto the open page. PrintDataRecord sets the font, size, dot
 * size and origin, then draws the ruled lines and boxes for the record kind. For a beam, it also
 * settles the loads band and moves Label187. It then prints each visible label through PrintLabels
 * and DrawLable, and finally the notes. Printer failures are carried as a bool; DrawRules gathers
 * them in one flag, so every later call is skipped once it is false.
 */
#include "records/label_printing.h"

#include <algorithm>
#include <array>

#include "records/notes_lines.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

using state::RecordKind;

constexpr double kFontPoints = 9;
constexpr const char* kRecordFailure =
    "Unable to print the DataRecord.\r\rPlease check your Windows Control Panel or Font Manager to make sure the "
    "'Arial' font is available and TrueType fonts are enabled.";

// Reads the 600 dpi option of Form7 afresh on every call.
bool HighDpi(state::App& app) { return app.form("Form7").Ctl("HighDPI").Value() != 0; }

// The ruled lines and boxes that a record form shows as shapes, drawn in
// this order: lines, then boxes, then the column records' last line.
void DrawRules(platform::Printer& printer, RecordKind kind, bool& ok)
{
    // Once ok is false, every later line and box is skipped.
    auto line = [&](double x1, double y1, double x2, double y2) { ok = ok && printer.Line(x1, y1, x2, y2); };
    auto box = [&](double l, double t, double w, double h) { ok = ok && printer.Box(l, t, w, h); };
    switch (kind) {
    case RecordKind::WoodColumn:
        line(160, 760, 8860, 760);
        line(160, 1025, 8860, 1025);
        box(1600, 1680, 7275, 315);
        box(1600, 2700, 7275, 1155);
        box(1600, 4680, 3555, 1095);
        box(5380, 4140, 3495, 1635);
        line(5380, 4680, 8860, 4680);
        break;
    case RecordKind::SteelColumn:
        line(260, 760, 8960, 760);
        line(260, 1025, 8960, 1025);
        box(1760, 1980, 7272, 312);
        box(1760, 3000, 7272, 1152);
        box(1760, 4660, 3552, 1092);
        break;
    case RecordKind::Stud:
        line(240, 510, 8895, 510);
        line(240, 795, 8895, 795);
        box(2760, 3300, 4875, 2055);
        box(120, 3300, 2595, 2055);
        box(1080, 5820, 3675, 1275);
        box(6300, 5820, 2595, 615);
        box(6300, 6480, 2595, 1095);
        break;
    case RecordKind::Beam:
        line(225, 180, 9140, 180);
        // This line lies above the origin. PrintDataRecord keeps the origin at least kHeadingRoom
        // down, so the line still falls on the page.
        line(225, -70, 9140, -70);
        break;
    }
}

// A label counts as filled when its caption is not empty, whether or not it is visible.
bool Filled(forms::Form& record, const char* label) { return !record.Ctl(label).Caption().empty(); }

// The band around the loads table's headings shows when the table has a
// first row; a record from a file with no headings keeps it as it is.
void SettleLoadsBand(state::App& app, forms::Form& record)
{
    const bool fromFile = app.session.data_record_from_file_flag == -1;
    constexpr std::array<const char*, 6> kHeadings{"Label115", "Label77", "Label78",
                                                  "Label116", "Label74", "Label75"};
    const bool noHeadings =
        std::none_of(kHeadings.begin(), kHeadings.end(), [&record](const char* name) { return Filled(record, name); });
    // A record from a file with none of the six headings filled leaves Label200 as it is.
    if (fromFile && noHeadings) return;
    const bool hips = On(app.form("Form1").Ctl("IncButton"));
    const bool firstRow = Filled(record, "Label79") || Filled(record, "Label85") || Filled(record, "Label125") ||
                          Filled(record, "Label91");
    // Label200 is only ever shown here, never hidden. It is shown by point live load B in
    // Label119, or by any first-row cell when there is no increasing load, because with one those
    // cells hold the added uniform load.
    if (Filled(record, "Label119") || (!hips && firstRow)) record.Ctl("Label200").SetVisible(true);
}

}  // namespace

bool PrintLabelCaption(platform::Printer& printer, const forms::Control& label)
{
    const forms::Font& font = label.GetFont();
    printer.SetBold(font.bold);
    printer.SetItalic(font.italic);
    printer.SetUnderline(font.underline);
    const std::string& caption = label.Caption();
    const double textWidth = printer.TextWidth(caption);
    double x = label.Left();
    // For example, a label at 1000 that is 2000 wide, with text 500 wide, prints at 2500 when
    // right-aligned and at 1750 when centred; left alignment keeps 1000.
    if (label.Align() == forms::Alignment::Right) x = label.Left() + (label.Width() - textWidth);
    if (label.Align() == forms::Alignment::Center) x = label.Left() + (label.Width() - textWidth) / 2;
    printer.SetCurrentX(x);
    printer.SetCurrentY(label.Top());
    return printer.Print(caption);
}

bool DrawLable(state::App& app, const forms::Control& label)
{
    // A hidden label prints nothing and counts as success.
    if (!label.Visible()) return true;
    platform::Printer& printer = app.platform().printer();
    bool ok = true;
    // Border style 1 draws a box starting 15 above the label's top, with a width of 4 dots at 600
    // dpi and 3 otherwise.
    if (label.BorderStyle() == 1) {
        printer.SetDrawWidth(HighDpi(app) ? 4 : 3);
        ok = printer.Box(label.Left(), label.Top() - 15, label.Width(), label.Height());
    }
    ok = ok && PrintLabelCaption(printer, label);
    // Each failed label shows this message, and PrintDataRecord then adds its own, so one failure
    // brings two messages.
    if (!ok) app.platform().ShowMessage("Error printing Draw-Lable Procedure.", platform::MsgIcon::Exclamation);
    return ok;
}

bool PrintLabels(state::App& app, const forms::Form& form)
{
    // Only label controls print; all other kinds are skipped.
    for (const forms::Control* control : form.Controls()) {
        if (control->Kind() == forms::ControlKind::Label && !DrawLable(app, *control)) return false;
    }
    return true;
}

std::string PrintoutFont(state::App& app)
{
    std::string& name = app.report.print_font_name;
    // Writing "Arial" back makes it the stored choice for later printouts and for the font form's
    // preselection.
    if (name.empty() || name == std::string(20, ' ')) name = "Arial";
    return name;
}

void UseDotSize(state::App& app)
{
    app.platform().printer().SetDotsPerInch(HighDpi(app) ? 600 : 300);
}

bool PrintDataRecord(state::App& app, forms::Form& record)
{
    platform::Printer& printer = app.platform().printer();
    const RecordKind kind = app.printing.print_dispatch;
    printer.SetFontName(PrintoutFont(app));
    printer.SetFontSize(kFontPoints);
    UseDotSize(app);
    // The form is restored from maximized before its Width and Height are read, so the centring
    // uses its normal size.
    if (record.State() == forms::WindowState::Maximized) {
        record.SetWindowState(forms::WindowState::Normal);
        record.Refresh();
    }
    const double dx = (printer.PageWidth() - record.Width()) / 2;
    // For example, a page height of 15840 and a record height of 12000 give 3840 / 8 = 480, which
    // is raised to kHeadingRoom, 540.
    const double dy = std::max((printer.PageHeight() - record.Height()) / 8, kHeadingRoom);
    printer.SetOrigin(dx, dy);
    printer.SetDrawWidth(HighDpi(app) ? 4 : 2);
    bool ok = true;
    DrawRules(printer, kind, ok);
    if (kind == RecordKind::Beam) {
        SettleLoadsBand(app, record);
        // The top of Label187 depends on the record's source: 9700 for a record from a file, 11850
        // otherwise.
        record.Ctl("Label187").SetTop(app.session.data_record_from_file_flag == -1 ? 9700 : 11850);
    }
    // A rule failure is reported before any label prints; the band and Label187 changes above have
    // already been made.
    if (!ok) {
        app.platform().ShowMessage(kRecordFailure, platform::MsgIcon::Exclamation);
        return false;
    }
    if (!PrintLabels(app, record) || !PrintNotes(app, kind)) {
        app.platform().ShowMessage(kRecordFailure, platform::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace kelvorin::records
