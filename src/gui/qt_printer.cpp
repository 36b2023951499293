/*
 * Implements the platform printer on QPrinter, converting the program's twips to printer dots
 * through Dots and back through Twips at the printer's resolution. The first drawing call opens a
 * QPainter through Painting. The painter is kept in painter_ while the document is open and is
 * ended by FinishDocument, AbandonDocument or the destructor. Text metrics come from CurrentFont,
 * which rebuilds a QFont from the base class's font() on each call.
 */
#include "gui/qt_printer.h"

#include <cmath>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include "gui/printer_font_families.h"

namespace kelvorin::gui {

namespace {

// 1440 twips to the inch and 20 to the point, since there are 72 points to the inch.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

std::vector<std::string> ToStrings(const QStringList& list)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& item : list)
        out.push_back(item.toStdString());
    return out;
}

}  // namespace

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The program's (0, 0) is the printable area's corner.
    printer_->setFullPage(false);
}

QtPrinter::~QtPrinter()
{
    // Ends the painter of a document that was neither finished nor abandoned.
    if (painter_)
        painter_->end();
}

void QtPrinter::SetOutputFile(const std::string& pdfPath)
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdfPath));
}

// The printable area in whole twips.
double QtPrinter::PageWidth() const
{
    // A printable width of 468.33 points is 9366.6 twips, which floors to 9366.
    return std::floor(printer_->pageLayout().paintRect(QPageLayout::Point).width() * kTwipsPerPoint);
}

double QtPrinter::PageHeight() const
{
    return std::floor(printer_->pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint);
}

double QtPrinter::TextWidth(const std::string& text)
{
    // Metrics are taken against the printer device, so widths match what prints rather than the
    // screen.
    const QFontMetricsF metrics(CurrentFont(), printer_.get());
    return Twips(metrics.horizontalAdvance(QString::fromStdString(text)));
}

double QtPrinter::LineHeight()
{
    return Twips(QFontMetricsF(CurrentFont(), printer_.get()).lineSpacing());
}

platform::Orientation QtPrinter::orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape
               ? platform::Orientation::Landscape
               : platform::Orientation::Portrait;
}

bool QtPrinter::SetOrientation(platform::Orientation orientation)
{
    return printer_->setPageOrientation(orientation == platform::Orientation::Landscape
                                            ? QPageLayout::Landscape
                                            : QPageLayout::Portrait);
}

std::vector<std::string> QtPrinter::PrinterNames() const
{
    return ToStrings(QPrinterInfo::availablePrinterNames());
}

std::string QtPrinter::DeviceName() const
{
    return printer_->printerName().toStdString();
}

bool QtPrinter::SelectPrinter(const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    // Refuses while a document is open, so a job never changes printer midway. Also refuses names
    // the system does not list.
    if (painter_ || !QPrinterInfo::availablePrinterNames().contains(wanted))
        return false;
    // Switches back from any PDF output set by SetOutputFile.
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setPrinterName(wanted);
    return true;
}

// The families the system has, each once by its plain name: Qt names one
// that several foundries supply once for each.
std::vector<std::string> QtPrinter::InstalledFontFamilies() const
{
    return PlainFamilyNames(QFontDatabase::families());
}

bool QtPrinter::DrawText(double x, double y, const std::string& text)
{
    if (!Painting())
        return false;
    const QFont font = CurrentFont();
    painter_->setFont(font);
    painter_->setPen(Qt::black);
    const QFontMetricsF metrics(font, printer_.get());
    // Qt places text by its baseline; the program gives the cell's top.
    painter_->drawText(QPointF(Dots(x), Dots(y) + metrics.ascent()), QString::fromStdString(text));
    return true;
}

bool QtPrinter::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!Painting())
        return false;
    UseLinePen();
    painter_->drawLine(QPointF(Dots(x1), Dots(y1)), QPointF(Dots(x2), Dots(y2)));
    return true;
}

bool QtPrinter::DrawBox(double x, double y, double width, double height)
{
    if (!Painting())
        return false;
    UseLinePen();
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRectF(Dots(x), Dots(y), Dots(width), Dots(height)));
    return true;
}

bool QtPrinter::DrawPicture(const std::vector<std::uint8_t>& image, double x, double y,
                            double width, double height)
{
    QImage picture;
    // The picture is decoded before any page is started, so a bad image does not open a document.
    if (image.empty() || !picture.loadFromData(image.data(), static_cast<int>(image.size())))
        return false;
    if (!Painting())
        return false;
    painter_->drawImage(QRectF(Dots(x), Dots(y), Dots(width), Dots(height)), picture);
    return true;
}

bool QtPrinter::StartNewPage()
{
    // A call before any drawing begins the document first, so the page it leaves behind is blank.
    return Painting() && printer_->newPage();
}

bool QtPrinter::FinishDocument()
{
    if (!painter_)
        return true;  // nothing was printed: nothing to send
    // end() sends the job and its result goes to the caller. painter_ is dropped either way, so
    // the next drawing starts a new document.
    const bool sent = painter_->end();
    painter_.reset();
    return sent;
}

bool QtPrinter::AbandonDocument()
{
    if (!painter_)
        return true;
    // abort comes before end, so the job is cancelled rather than sent.
    printer_->abort();
    painter_->end();
    painter_.reset();
    if (printer_->outputFormat() == QPrinter::PdfFormat)
        QFile::remove(printer_->outputFileName());  // no half-written file
    return true;
}

bool QtPrinter::Painting()
{
    if (painter_)
        return true;
    auto painter = std::make_unique<QPainter>();
    // On refusal painter_ stays empty, so the next call tries to begin again.
    if (!painter->begin(printer_.get()))
        return false;
    painter_ = std::move(painter);
    return true;
}

QFont QtPrinter::CurrentFont() const
{
    const platform::PrinterFont& spec = font();
    QFont qfont(QString::fromStdString(spec.name));
    // A zero or negative size becomes 1 point, because Qt needs a positive size.
    qfont.setPointSizeF(spec.size > 0 ? spec.size : 1.0);
    qfont.setBold(spec.bold);
    qfont.setItalic(spec.italic);
    qfont.setUnderline(spec.underline);
    return qfont;
}

double QtPrinter::Dots(double twips) const
{
    // At 1200 dpi, 1440 twips is 1200 dots and 720 twips is 600.
    return twips * printer_->resolution() / kTwipsPerInch;
}

double QtPrinter::Twips(double dots) const
{
    return dots * kTwipsPerInch / printer_->resolution();
}

void QtPrinter::UseLinePen()
{
    // A dot is 1/DotsPerInch inch on paper, whatever the device's resolution.
    const double dots = DrawWidth() > 0 ? DrawWidth() : 1;
    QPen pen(Qt::black);
    // For example, DrawWidth 2 with DotsPerInch 96 on a 1200 dpi printer gives a 25 dot pen.
    pen.setWidthF(dots * printer_->resolution() / DotsPerInch());
    painter_->setPen(pen);
}

}  // namespace kelvorin::gui
