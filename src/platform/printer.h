#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/print_setup.h"

namespace kelvorin::platform {

// The printer's font: a family name, a size in points and the style.
struct PrinterFont {
    std::string name = "Arial";
    double size = 9.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The system printer as the program draws on it, in twips (1/1440 inch).
//
// The printer keeps a current position, an origin offset, a font and a
// line width. The position is in the program's coordinates: a point (x, y)
// prints at (x + dx, y + dy) from the top left corner of the paper, where
// (dx, dy) is the origin offset.
//
// The drawing operations return false when they fail (no printer, the
// document cannot start, the device refuses); the position then stays.
// The first drawing operation starts the document; EndDoc sends it and
// KillDoc abandons it.
class Printer {
public:
    virtual ~Printer() = default;

    // The paper's size in twips in the current orientation.
    virtual double PageWidth() const = 0;
    virtual double PageHeight() const = 0;

    void SetOrigin(double dx, double dy);
    double OriginX() const { return originX_; }
    double OriginY() const { return originY_; }

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    const PrinterFont& font() const { return font_; }
    void SetFontName(const std::string& name) { font_.name = name; }
    void SetFontSize(double points) { font_.size = points; }
    void SetBold(bool on) { font_.bold = on; }
    void SetItalic(bool on) { font_.italic = on; }
    void SetUnderline(bool on) { font_.underline = on; }

    // Width of lines and outlines in printer dots. A dot is 1/300 inch, or
    // 1/600 inch for a 600 dpi printout, whatever the device's resolution,
    // so that a PDF looks like paper.
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int dots) { drawWidth_ = dots; }
    int DotsPerInch() const { return dotsPerInch_; }
    void SetDotsPerInch(int dotsPerInch) { dotsPerInch_ = dotsPerInch > 0 ? dotsPerInch : 300; }

    // Width of the text in the current font and style, in twips.
    virtual double TextWidth(const std::string& text) = 0;
    // Height of one printed line in the current font, in twips.
    virtual double LineHeight() = 0;

    // Prints the text with its top left corner at the current position, in
    // one piece (not wrapped). Like the classic Print statement it then
    // moves the position to the start of the next line: x = 0 and y one
    // line height further down.
    bool Print(const std::string& text);
    // A line from (x1, y1) to (x2, y2); the position moves to (x2, y2).
    bool Line(double x1, double y1, double x2, double y2);
    // The outline of a rectangle with its top left corner at (x, y); the
    // position moves to the far corner (x + width, y + height).
    bool Box(double x, double y, double width, double height);
    // An image (encoded bytes: PNG, BMP, JPEG) stretched into the rectangle.
    bool PaintPicture(const std::vector<std::uint8_t>& image, double x, double y, double width,
                      double height);
    // Ends the page and starts the next; the position returns to (0, 0).
    bool NewPage();
    // Sends the document; the position returns to (0, 0).
    bool EndDoc();
    // Abandons the document; the position returns to (0, 0).
    bool KillDoc();

    virtual Orientation orientation() const = 0;
    virtual bool SetOrientation(Orientation orientation) = 0;

    // The installed printers and the one this printer object prints on.
    virtual std::vector<std::string> PrinterNames() const = 0;
    virtual std::string DeviceName() const = 0;
    virtual bool SelectPrinter(const std::string& name) = 0;
    // The font families the printer can print, by the names users know:
    // "Arial" where a family with its metrics prints in its place.
    std::vector<std::string> FontNames() const;
    // The font families installed for the printer.
    virtual std::vector<std::string> InstalledFontFamilies() const = 0;

protected:
    // Drawing at paper coordinates (origin already applied), in twips.
    virtual bool DrawText(double x, double y, const std::string& text) = 0;
    virtual bool DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual bool DrawBox(double x, double y, double width, double height) = 0;
    virtual bool DrawPicture(const std::vector<std::uint8_t>& image, double x, double y,
                             double width, double height) = 0;
    virtual bool StartNewPage() = 0;
    virtual bool FinishDocument() = 0;
    virtual bool AbandonDocument() = 0;

private:
    void ReturnHome();

    double originX_ = 0;
    double originY_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
    PrinterFont font_;
    int drawWidth_ = 1;
    int dotsPerInch_ = 300;
};

}  // namespace kelvorin::platform
