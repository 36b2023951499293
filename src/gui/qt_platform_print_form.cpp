/*
 * Prints a form's image on one page. PrintFormImage gets the image from formImageSource_ and picks
 * a device. PrintImagePage then paints the image, scaled from screen pixels to printer dots. When
 * no printer is installed, the user is asked for a PDF file instead.
 */
#include "gui/qt_platform_print_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>

#include "gui/qt_platform.h"

namespace kelvorin::gui {

namespace {

constexpr double kDefaultScreenDpi = 96.0;

double ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the scale falls back to 96 dots per inch.
    return screen == nullptr ? kDefaultScreenDpi : screen->logicalDotsPerInch();
}

}  // namespace

bool PrintImagePage(QPrinter& printer, const QImage& image, double screenDpi)
{
    if (image.isNull() || screenDpi <= 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The image's size on the screen, in printer dots.
    const double dotsPerPixel = printer.resolution() / (screenDpi * image.devicePixelRatio());
    const double width = image.width() * dotsPerPixel;
    const double height = image.height() * dotsPerPixel;
    // fit is at most 1, so the image can only shrink. For example, a 1000 pixel wide image at 96
    // dpi on a 1200 dpi printer is 12500 dots, and on a page 9600 dots wide fit is 0.768.
    const double fit = std::min({1.0, page.width() / width, page.height() / height});
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, width * fit, height * fit), image);
    return painter.end();
}

bool QtPlatform::PrintFormImage(const forms::Form& form)
{
    const QImage image = formImageSource_ ? formImageSource_(form) : QImage();
    if (image.isNull())
        return false;
    QPrinter device(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const std::optional<std::string> path =
            SaveFileDialog({"Save as PDF", "", "PDF Files (*.pdf)|*.pdf|", 1, "pdf", true});
        // A cancelled save dialog counts as done, not as a failure.
        if (!path)
            return true;
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(QString::fromStdString(*path));
    } else if (const QString chosen = printer_->device().printerName(); !chosen.isEmpty()) {
        // A job of its own on the printer the program prints on, so that a
        // document open there stays as it is.
        device.setPrinterName(chosen);
    }
    return PrintImagePage(device, image, ScreenDpi());
}

}  // namespace kelvorin::gui
