#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "gui/qt_printer.h"
#include "platform/platform.h"

class QWidget;

namespace kelvorin::gui {

// The platform of the running program, on Qt. Make it after the
// QApplication; dialogs and message boxes open over the dialog parent.
class QtPlatform final : public platform::Platform {
public:
    explicit QtPlatform(QWidget* dialogParent = nullptr);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
    // Where PrintFormImage takes a form's image from (the view's window of
    // the form); a null image is a failure.
    using FormImageSource = std::function<QImage(const forms::Form&)>;
    void SetFormImageSource(FormImageSource source) { formImageSource_ = std::move(source); }
    QtPrinter& qtPrinter() { return *printer_; }

    void Beep() override;
    bool SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    // The print dialog; with no printer installed it offers a PDF file.
    std::optional<platform::PrintSetup> PrintDialog(const platform::PrintDialogRequest& request) override;
    platform::Printer& printer() override { return *printer_; }
    // On the printer the program prints on; with none installed a save
    // dialog asks for a PDF file.
    bool PrintFormImage(const forms::Form& form) override;
    platform::ScreenSize ScreenSizeTwips() const override;
    numbers::CalendarTime Now() const override;
    std::string ProgramFolder() const override;
    std::string HomeFolder() const override;
    std::string CurrentFolder() const override;
    bool SetCurrentFolder(const std::string& folder) override;
    std::optional<platform::Bytes> ReadFile(const std::string& path) override;
    std::optional<platform::Bytes> ReadFileStart(const std::string& path, std::size_t maxBytes) override;
    bool WriteFile(const std::string& path, const platform::Bytes& bytes) override;
    bool RenameFile(const std::string& from, const std::string& to) override;
    bool RemoveFile(const std::string& path) override;
    bool FileExists(const std::string& path) const override;
    std::optional<std::uintmax_t> FileSize(const std::string& path) const override;
    bool LaunchFileManager(const std::string& folder) override;

protected:
    platform::MsgAnswer MessageBox(const platform::MessageRequest& request) override;
    std::optional<std::string> ShowFileDialog(platform::FileDialogKind kind,
                                              const platform::FileDialogRequest& request,
                                              const std::string& startFolder) override;

private:
    QWidget* dialogParent_;
    std::unique_ptr<QtPrinter> printer_;
    FormImageSource formImageSource_;
};

}  // namespace kelvorin::gui
