/*
 * Scales a forms::Drawing into a page rectangle. PrintDrawing derives a scale factor for each axis
 * into a Placement and saves the printer's font size and current position. PrintParts then prints
 * boxes, then lines, then texts, and stops at the first printer call that returns false. The saved
 * font size and position are restored whether or not printing succeeded.
 */
#include "platform/drawing_printing.h"

#include <algorithm>

namespace kelvorin::platform {

namespace {

constexpr double kTwipsPerInch = 1440;

// Where the drawing's units land on the page.
struct Placement {
    // x and y are the rectangle's corner, and sx and sy turn drawing units into twips along each
    // axis.
    double x, y, sx, sy;
    double X(double u) const { return x + u * sx; }
    double Y(double v) const { return y + v * sy; }
};

bool PrintBox(Printer& printer, const Placement& at, const forms::Drawing::Box& box)
{
    const double left = at.X(box.left), top = at.Y(box.top);
    const double width = box.width * at.sx, height = box.height * at.sy;
    if (!printer.Box(left, top, width, height)) return false;
    if (!box.filled) return true;
    // Rules are one pen width of device dots apart: DrawWidth 1 at 600 dots per inch gives
    // 1440/600 = 2.4 twips, and a width below 1 counts as 1. The loop skips the top and bottom
    // edges, which the outline already draws.
    const double step = kTwipsPerInch * std::max(printer.DrawWidth(), 1) / printer.DotsPerInch();
    for (double rule = top + step; rule < top + height; rule += step)
        if (!printer.Line(left, rule, left + width, rule)) return false;
    return true;
}

bool PrintParts(Printer& printer, const forms::Drawing& drawing, const Placement& at)
{
    for (const auto& box : drawing.boxes)
        if (!PrintBox(printer, at, box)) return false;
    for (const auto& line : drawing.lines)
        if (!printer.Line(at.X(line.x1), at.Y(line.y1), at.X(line.x2), at.Y(line.y2))) return false;
    // The smaller factor is used so text does not outgrow a squashed axis.
    printer.SetFontSize(drawing.text_points * std::min(at.sx, at.sy));
    for (const auto& text : drawing.texts) {
        printer.SetCurrentX(at.X(text.left));
        printer.SetCurrentY(at.Y(text.top));
        if (!printer.Print(text.text)) return false;
    }
    return true;
}

}  // namespace

bool PrintDrawing(Printer& printer, const forms::Drawing& drawing, double x, double y, double width,
                  double height)
{
    // A zero or negative extent would make the scale factors divide by it.
    if (drawing.width <= 0 || drawing.height <= 0) return true;
    const Placement at{x, y, width / drawing.width, height / drawing.height};
    const PrinterFont font = printer.font();
    const double currentX = printer.CurrentX(), currentY = printer.CurrentY();
    const bool printed = PrintParts(printer, drawing, at);
    printer.SetFontSize(font.size);
    printer.SetCurrentX(currentX);
    printer.SetCurrentY(currentY);
    return printed;
}

}  // namespace kelvorin::platform
