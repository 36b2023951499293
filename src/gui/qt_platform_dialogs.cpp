#include <QFileDialog>
#include <QPageSetupDialog>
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
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(saving && request.overwritePrompt));

    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const std::size_t selected =
            platform::SelectedFilter(platform::ParseFilter(request.filter), request.filterIndex);
        dialog.selectNameFilter(filters.at(static_cast<qsizetype>(selected)));
    }
    std::string suffix = request.defaultExtension;
    if (!suffix.empty() && suffix.front() == '.')
        suffix.erase(0, 1);
    dialog.setDefaultSuffix(QString::fromStdString(suffix));
    if (!request.fileName.empty() && !platform::IsWildcardName(request.fileName))
        dialog.selectFile(QString::fromStdString(request.fileName));

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<platform::PrintSetup> QtPlatform::PrintDialog(const platform::PrintDialogRequest& request)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return PrintToPdf(request);

    QPrinter& device = printer_->device();
    if (device.outputFormat() != QPrinter::NativeFormat)
        device.setOutputFormat(QPrinter::NativeFormat);
    device.setPageOrientation(QtOrientation(request.orientation));

    int copies = 1;
    if (request.setupOnly) {
        QPageSetupDialog dialog(&device, dialogParent_);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
    } else {
        device.setCopyCount(request.copies);
        QPrintDialog dialog(&device, dialogParent_);
        // Only printer, copies and orientation: no file, range or selection.
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        copies = device.copyCount();
        // The program prints each copy as a document of its own.
        device.setCopyCount(1);
    }
    const Orientation orientation = device.pageLayout().orientation() == QPageLayout::Landscape
                                        ? Orientation::Landscape
                                        : Orientation::Portrait;
    return platform::PrintSetup{device.printerName().toStdString(), copies, orientation, {}};
}

std::optional<platform::PrintSetup> QtPlatform::PrintToPdf(const platform::PrintDialogRequest& request)
{
    const std::optional<std::string> path =
        SaveFileDialog({"Save as PDF", "", "PDF Files (*.pdf)|*.pdf|", 1, "pdf", true});
    if (!path)
        return std::nullopt;
    printer_->SetOutputFile(*path);
    printer_->SetOrientation(request.orientation);
    // Every copy would replace the same file, so one is enough.
    return platform::PrintSetup{"Save as PDF", 1, request.orientation, *path};
}

}  // namespace kelvorin::gui
