/*
 * Implements the Printer's drawing operations: each shifts the program's coordinates by the origin
 * offset and calls a device hook, and Print, Line and Box move the current position only when that
 * hook succeeds. A successful NewPage, and every EndDoc or KillDoc, returns the position to (0,
 * 0).
 */
#include "platform/printer.h"

#include "platform/font_twins.h"

namespace kelvorin::platform {

void Printer::SetOrigin(double dx, double dy)
{
    originX_ = dx;
    originY_ = dy;
}

bool Printer::Print(const std::string& text)
{
    // Example: origin (720, 0), position (0, 1440) and a 240-twip line height draw the text at
    // (720, 1440) and leave the position at (0, 1680).
    const double advance = LineHeight();
    if (!DrawText(currentX_ + originX_, currentY_ + originY_, text))
        return false;
    currentX_ = 0;
    currentY_ += advance;
    return true;
}

bool Printer::Line(double x1, double y1, double x2, double y2)
{
    if (!DrawLine(x1 + originX_, y1 + originY_, x2 + originX_, y2 + originY_))
        return false;
    currentX_ = x2;
    currentY_ = y2;
    return true;
}

bool Printer::Box(double x, double y, double width, double height)
{
    if (!DrawBox(x + originX_, y + originY_, width, height))
        return false;
    currentX_ = x + width;
    currentY_ = y + height;
    return true;
}

bool Printer::PaintPicture(const std::vector<std::uint8_t>& image, double x, double y,
                           double width, double height)
{
    return DrawPicture(image, x + originX_, y + originY_, width, height);
}

bool Printer::NewPage()
{
    if (!StartNewPage())
        return false;
    ReturnHome();
    return true;
}

bool Printer::EndDoc()
{
    // The position returns home even when sending fails.
    const bool sent = FinishDocument();
    ReturnHome();
    return sent;
}

bool Printer::KillDoc()
{
    const bool abandoned = AbandonDocument();
    ReturnHome();
    return abandoned;
}

std::vector<std::string> Printer::FontNames() const { return WithKnownNames(InstalledFontFamilies()); }

void Printer::ReturnHome()
{
    currentX_ = 0;
    currentY_ = 0;
}

}  // namespace kelvorin::platform
