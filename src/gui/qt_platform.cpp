/*
 * Implements the platform interface on Qt. Message boxes translate the program's button sets and
 * icons into QMessageBox and map the clicked button back to an answer. Other members cover the
 * system beep, clipboard text, the primary screen's size in twips, the local date and time, and
 * the program, home and current folders. File reads, writes and queries are passed unchanged to
 * the platform's local-file functions.
 */
#include "gui/qt_platform.h"

#include "gui/fitting_message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace kelvorin::gui {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

QMessageBox::StandardButtons ButtonsFor(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enumerators, which a switch over an enum can still
    // receive; the same fallback ends the other mapping functions.
    return QMessageBox::Ok;
}

// The first button of each set is the default, as on the classic system.
QMessageBox::StandardButton FirstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return QMessageBox::Ok;
    case MsgButtons::AbortRetryIgnore:
        return QMessageBox::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo:
        return QMessageBox::Yes;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconFor(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        // The program's Exclamation icon is shown as QMessageBox's Warning.
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

std::optional<MsgAnswer> AnswerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Abort:
        return MsgAnswer::Abort;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    case QMessageBox::Ignore:
        return MsgAnswer::Ignore;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    // Gives nullopt for buttons outside the program's answer set, including NoButton, which
    // standardButton yields when no standard button was clicked.
    default:
        return std::nullopt;
    }
}

}  // namespace

QtPlatform::QtPlatform(QWidget* dialogParent)
    : dialogParent_(dialogParent), printer_(std::make_unique<QtPrinter>())
{
}

QtPlatform::~QtPlatform() = default;

MsgAnswer QtPlatform::MessageBox(const platform::MessageRequest& request)
{
    // The prompt passes through WithLineFeeds before it is shown.
    MessageBoxFittingItsText box(IconFor(request.icon), QString::fromStdString(request.title),
                                 QString::fromStdString(platform::WithLineFeeds(request.prompt)),
                                 ButtonsFor(request.buttons), dialogParent_);
    // Plain text keeps characters in the prompt from being read as rich-text markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(FirstButton(request.buttons));
    box.exec();
    const std::optional<MsgAnswer> answer = AnswerFor(box.standardButton(box.clickedButton()));
    // When no answer maps, the box was dismissed, and DismissAnswer picks the answer for the
    // button set in use.
    return answer ? *answer : platform::DismissAnswer(request.buttons);
}

void QtPlatform::Beep()
{
    QApplication::beep();
}

bool QtPlatform::SetClipboardText(const std::string& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Returns false only when QGuiApplication gives no clipboard.
    if (clipboard == nullptr)
        return false;
    clipboard->setText(QString::fromStdString(text));
    return true;
}

std::string QtPlatform::ClipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard == nullptr ? std::string() : clipboard->text().toStdString();
}

platform::ScreenSize QtPlatform::ScreenSizeTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QRect geometry = screen->geometry();
    // Pixels divided by logical dots per inch give inches, and an inch is 1440 twips. For example,
    // 1920 pixels at 96 dpi are 20 inches, or 28800 twips.
    return {geometry.width() * 1440.0 / screen->logicalDotsPerInchX(),
            geometry.height() * 1440.0 / screen->logicalDotsPerInchY()};
}

numbers::CalendarTime QtPlatform::Now() const
{
    // currentDateTime gives local time, not UTC.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

std::string QtPlatform::ProgramFolder() const
{
    return QCoreApplication::applicationDirPath().toStdString();
}

std::string QtPlatform::HomeFolder() const
{
    // Qt answers the root folder for a system without a home.
    const QString home = QDir::homePath();
    return home == QDir::rootPath() ? std::string() : home.toStdString();
}

std::string QtPlatform::CurrentFolder() const
{
    return QDir::currentPath().toStdString();
}

bool QtPlatform::SetCurrentFolder(const std::string& folder)
{
    return QDir::setCurrent(QString::fromStdString(folder));
}

std::optional<platform::Bytes> QtPlatform::ReadFile(const std::string& path)
{
    return platform::ReadLocalFile(path);
}

std::optional<platform::Bytes> QtPlatform::ReadFileStart(const std::string& path, std::size_t maxBytes)
{
    return platform::ReadLocalFileStart(path, maxBytes);
}

bool QtPlatform::WriteFile(const std::string& path, const platform::Bytes& bytes)
{
    return platform::WriteLocalFile(path, bytes);
}

bool QtPlatform::RenameFile(const std::string& from, const std::string& to)
{
    return platform::RenameLocalFile(from, to);
}

bool QtPlatform::RemoveFile(const std::string& path)
{
    return platform::RemoveLocalFile(path);
}

bool QtPlatform::FileExists(const std::string& path) const
{
    return platform::LocalFileExists(path);
}

std::optional<std::uintmax_t> QtPlatform::FileSize(const std::string& path) const
{
    return platform::LocalFileSize(path);
}

bool QtPlatform::LaunchFileManager(const std::string& folder)
{
    // The folder is opened as a local file URL by the desktop's default handler; the result is
    // whether Qt could open it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder)));
}

}  // namespace kelvorin::gui
