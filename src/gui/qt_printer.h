#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

class QFont;
class QPainter;
class QPrinter;

namespace kelvorin::gui {

// The system printer through QPrinter and QPainter. The program's twips
// are turned into printer dots at the printer's resolution; (0, 0) is the
// printable area's top left corner and the page is that area. Fonts resolve through the
// system's font configuration ("Arial" may print as a metric-compatible
// substitute). Make it after the QApplication.
class QtPrinter final : public platform::Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    QPrinter& device() { return *printer_; }
    // Sends the following documents to a PDF file instead of a printer.
    void SetOutputFile(const std::string& pdfPath);

    double PageWidth() const override;
    double PageHeight() const override;
    double TextWidth(const std::string& text) override;
    double LineHeight() override;
    platform::Orientation orientation() const override;
    bool SetOrientation(platform::Orientation orientation) override;
    std::vector<std::string> PrinterNames() const override;
    std::string DeviceName() const override;
    bool SelectPrinter(const std::string& name) override;
    std::vector<std::string> InstalledFontFamilies() const override;

protected:
    bool DrawText(double x, double y, const std::string& text) override;
    bool DrawLine(double x1, double y1, double x2, double y2) override;
    bool DrawBox(double x, double y, double width, double height) override;
    bool DrawPicture(const std::vector<std::uint8_t>& image, double x, double y, double width,
                     double height) override;
    bool StartNewPage() override;
    bool FinishDocument() override;
    bool AbandonDocument() override;

private:
    // Starts the document on first use; false when the device refuses.
    bool Painting();
    QFont CurrentFont() const;
    double Dots(double twips) const;
    double Twips(double dots) const;
    void UseLinePen();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;  // only while a document is open
};

}  // namespace kelvorin::gui
