/*
 * Prints the load diagram form onto the page below the record. The printout font, size and dot
 * size are set first. The origin centres the form across the page and puts it two form heights
 * plus an eighth of the spare height down. All visible labels are then printed, followed by the
 * support triangles and, for an increasing load, its triangle. The end supports always draw; inner
 * ones draw only for two- or three-span multi-span beams. A failed printer call stops the drawing
 * and ends in one message.
 */
#include "records/diagram_printing.h"

#include "records/label_printing.h"
#include "records/record_text.h"

namespace kelvorin::records {
namespace {

constexpr double kFontPoints = 9;
constexpr int kEndSupportDots = 4;

// A support triangle: apex, left and right base corners; the base may end
// short of the right corner, as on the form.
struct Support {
    // baseEndX equals rightX for all supports except the second of three, whose base stops short.
    double apexX, leftX, rightX, baseEndX;
};
constexpr double kApexY = 2460;
constexpr double kBaseY = 2670;

constexpr Support kLeftEnd{1200, 985, 1410, 1410};
constexpr Support kRightEnd{6405, 6195, 6620, 6620};
constexpr Support kMiddleOfTwo{3876, 3660, 4086, 4086};
constexpr Support kFirstOfThree{2916, 2700, 3126, 3126};
constexpr Support kSecondOfThree{4716, 4500, 4926, 4920};

bool DrawSupport(platform::Printer& printer, const Support& support)
{
    // Short-circuits, so the first line the printer refuses skips the rest.
    return printer.Line(support.apexX, kApexY, support.leftX, kBaseY) &&
           printer.Line(support.rightX, kBaseY, support.apexX, kApexY) &&
           printer.Line(support.leftX, kBaseY, support.baseEndX, kBaseY);
}

bool DrawSupports(state::App& app, platform::Printer& printer)
{
    forms::Form& criteria = app.form("Form1");
    printer.SetDrawWidth(kEndSupportDots);
    if (!DrawSupport(printer, kLeftEnd) || !DrawSupport(printer, kRightEnd)) return false;
    const bool multi = On(criteria.Ctl("Multibutton"));
    // With the 600 dpi option, inner supports draw at 4 dots, otherwise at 2; the end supports are
    // always at 4.
    const int innerDots = app.form("Form7").Ctl("HighDPI").Value() != 0 ? 4 : 2;
    if (multi && On(criteria.Ctl("TwoSpan"))) {
        printer.SetDrawWidth(innerDots);
        if (!DrawSupport(printer, kMiddleOfTwo)) return false;
    } else if (multi && On(criteria.Ctl("ThreeSpan"))) {
        printer.SetDrawWidth(innerDots);
        if (!DrawSupport(printer, kFirstOfThree) || !DrawSupport(printer, kSecondOfThree)) return false;
    }
    if (!On(criteria.Ctl("IncButton"))) return true;
    // The increasing load: zero at R1, highest at R2.
    return printer.Line(1200, 2115, 6390, 840) && printer.Line(6390, 840, 6390, 2115) &&
           printer.Line(1200, 2115, 6390, 2115);
}

}  // namespace

bool PrintForm2(state::App& app, forms::Form& diagram)
{
    platform::Printer& printer = app.platform().printer();
    printer.SetFontName(PrintoutFont(app));
    printer.SetFontSize(kFontPoints);
    UseDotSize(app);
    const double height = diagram.Height();
    // For example, a page height of 15840 and a diagram height of 3000 give a vertical origin of
    // 12840 / 8 + 6000 = 7605.
    printer.SetOrigin((printer.PageWidth() - diagram.Width()) / 2, (printer.PageHeight() - height) / 8 + 2 * height);
    if (PrintLabels(app, diagram) && DrawSupports(app, printer)) return true;
    app.platform().ShowMessage("Error at the Print Form 2 procedure.", platform::MsgIcon::Exclamation);
    return false;
}

}  // namespace kelvorin::records
