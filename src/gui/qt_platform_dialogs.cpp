/*
 * Defines QtPlatform's file dialog and print dialog. The file dialog is set up from the request's
 * title, start folder, filter list, default extension and file name, and answers the first
 * selected path. The print path prepares the shared QPrinter, switching to PDF output when no
 * printer is installed. It then shows either a page-setup dialog or a print dialog, and reports
 * the printer, copies, orientation and output file that were chosen. Cancelling either dialog
 * gives nullopt.
 */
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "gui/qt_platform.h"
#include "gui/qt_platform_filters.h"

namespace kelvorin::gui {

namespace {

using platform::Orientation;

QPageLayout::Orientation QtOrientation(Orientation orientation)
{
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

std::optional<std::string> QtPlatform::ShowFileDialog(platform::FileDialogKind kind,
                                                      const platform::FileDialogRequest& request,
                                                      const std::string& startFolder)
{
    QFileDialog dialog(dialogParent_, QString::fromStdString(request.title),
                       QString::fromStdString(startFolder));
    const bool saving = kind == platform::FileDialogKind::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The classic open dialog lets a name that does not exist through.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // The overwrite question is asked only when saving and when the request asks for it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(saving && request.overwritePrompt));

    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // SelectedFilter maps the request's filterIndex onto the parsed filter list. The result
        // indexes the Qt filter list, which is built from the same filter string.
        const std::size_t selected =
            platform::SelectedFilter(platform::ParseFilter(request.filter), request.filterIndex);
        dialog.selectNameFilter(filters.at(static_cast<qsizetype>(selected)));
    }
    std::string suffix = request.defaultExtension;
    // QFileDialog takes the default suffix without its dot, so ".txt" becomes "txt".
    if (!suffix.empty() && suffix.front() == '.')
        suffix.erase(0, 1);
    dialog.setDefaultSuffix(QString::fromStdString(suffix));
    // A wildcard name such as *.txt is not preselected as a file name.
    if (!request.fileName.empty() && !platform::IsWildcardName(request.fileName))
        dialog.selectFile(QString::fromStdString(request.fileName));

    // An accepted dialog can still return no files, so both checks lead to nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

// The printer for this job, chosen in the dialog; the next dialog of the run
// starts on it. The system's default printer is never changed. Without a
// printer installed the dialog offers "Print to File (PDF)".
std::optional<platform::PrintSetup> QtPlatform::PrintDialog(const platform::PrintDialogRequest& request)
{
    QPrinter& device = printer_->device();
    // The device lives in printer_, so settings chosen here carry over to the next dialog of the
    // run.
    if (QPrinterInfo::availablePrinterNames().isEmpty() && device.outputFormat() != QPrinter::PdfFormat)
        device.setOutputFormat(QPrinter::PdfFormat);
    if (device.outputFormat() == QPrinter::PdfFormat && device.outputFileName().isEmpty())
        device.setOutputFileName(QDir(QString::fromStdString(DialogFolder())).filePath(QStringLiteral("DataRecord.pdf")));
    device.setPageOrientation(QtOrientation(request.orientation));

    // Page setup leaves the copy count at 1.
    int copies = 1;
    if (request.setupOnly) {
        QPageSetupDialog dialog(&device, dialogParent_);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
    } else {
        device.setCopyCount(request.copies);
        device.setPrintRange(QPrinter::AllPages);
        QPrintDialog dialog(&device, dialogParent_);
        // Printer, copies and orientation; no page range, selection or
        // current page. Printing to a PDF file stays offered.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        copies = device.copyCount();
        // The program prints each copy itself.
        device.setCopyCount(1);
    }
    const Orientation orientation = device.pageLayout().orientation() == QPageLayout::Landscape
                                        ? Orientation::Landscape
                                        : Orientation::Portrait;
    const bool toFile = device.outputFormat() == QPrinter::PdfFormat;
    // For a PDF, the printer name reported is the fixed text "Print to File (PDF)" and the path is
    // the output file; a real printer reports its own name and an empty path.
    return platform::PrintSetup{toFile ? std::string("Print to File (PDF)") : device.printerName().toStdString(),
                                copies, orientation, toFile ? device.outputFileName().toStdString() : std::string()};
}

}  // namespace kelvorin::gui
