/*
 * Implements the test platform. Each message box, file dialog and printer dialog is recorded, then
 * answered from the front of its queue, else by the responder, else reported through Fail. Queued
 * message and file-dialog answers are checked against what was shown. ForgetShown resets the
 * records and queues so one instance serves many runs.
 */
#include "platform/scripted_platform.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "forms/form.h"

namespace kelvorin::platform {

namespace {

// The prompt on one line, carriage returns shown as "\r", for reports.
std::string Visible(const std::string& prompt)
{
    std::string out;
    out.reserve(prompt.size());
    // Each carriage return becomes the two characters backslash and r, so a report stays on one
    // line.
    for (const char c : prompt) {
        if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

numbers::CalendarTime Plus(const numbers::CalendarTime& t, std::chrono::seconds elapsed)
{
    using namespace std::chrono;
    // Adds the duration through the system calendar so that days, months and years roll over.
    // 2025-01-15 23:30:00 plus 3600 seconds is 24.5 hours past the date; floor gives 2025-01-16
    // and the rest is 00:30:00. Floor keeps a negative result on the earlier day.
    const sys_days date = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                         day{static_cast<unsigned>(t.day)}};
    const sys_seconds moment = date + hours{t.hour} + minutes{t.minute} + seconds{t.second} + elapsed;
    const sys_days newDate = floor<days>(moment);
    const year_month_day ymd{newDate};
    const hh_mm_ss clock{moment - newDate};
    return {static_cast<int>(ymd.year()),       static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count())};
}

}  // namespace

// root_ is declared before the folder fields, so its path exists when they are built, and
// currentFolder_ follows homeFolder_ and copies it; the home folder is created as the current
// folder.
ScriptedPlatform::ScriptedPlatform()
    : programFolder_((std::filesystem::path(root_.path()) / "program").string()),
      homeFolder_((std::filesystem::path(root_.path()) / "home").string()),
      currentFolder_(homeFolder_),
      failureHandler_([](const std::string& problem) { throw std::logic_error(problem); })
{
    std::filesystem::create_directory(programFolder_);
    std::filesystem::create_directory(currentFolder_);
}

void ScriptedPlatform::ExpectMessage(ExpectedMessage expected)
{
    expectedMessages_.push_back(std::move(expected));
}

void ScriptedPlatform::ExpectFileDialog(ExpectedFileDialog expected)
{
    expectedFileDialogs_.push_back(std::move(expected));
}

void ScriptedPlatform::QueuePrintChoice(std::optional<PrintSetup> choice)
{
    printChoices_.push_back(std::move(choice));
}

void ScriptedPlatform::SetFailureHandler(std::function<void(const std::string&)> handler)
{
    failureHandler_ = std::move(handler);
}

void ScriptedPlatform::Advance(std::chrono::seconds elapsed)
{
    now_ = Plus(now_, elapsed);
}

std::size_t ScriptedPlatform::PendingAnswers() const
{
    return expectedMessages_.size() + expectedFileDialogs_.size() + printChoices_.size();
}

MsgAnswer ScriptedPlatform::MessageBox(const MessageRequest& request)
{
    // Recorded first, so messages() lists even a box that ends in a failure.
    messages_.push_back(request);
    // The responder is asked only when nothing is queued; an answer it gives that the buttons do
    // not offer becomes the dismiss answer, unchecked otherwise.
    if (expectedMessages_.empty() && responder_.message) {
        const MsgAnswer answer = responder_.message(request);
        return Offers(request.buttons, answer) ? answer : DismissAnswer(request.buttons);
    }
    if (expectedMessages_.empty()) {
        Fail("unexpected message box \"" + Visible(request.prompt) + "\"");
        return DismissAnswer(request.buttons);
    }
    const ExpectedMessage expected = std::move(expectedMessages_.front());
    expectedMessages_.pop_front();
    CheckMessage(expected, request);
    // Example: with a handler that does not throw, Yes queued for an OkCancel box comes back as
    // Cancel after CheckMessage has reported the mismatch.
    return Offers(request.buttons, expected.answer) ? expected.answer : DismissAnswer(request.buttons);
}

void ScriptedPlatform::CheckMessage(const ExpectedMessage& expected, const MessageRequest& request)
{
    const std::string shown = " in message box \"" + Visible(request.prompt) + "\"";
    // Each check calls Fail on its own, so a handler that does not throw sees every mismatch of
    // the box; the default one stops at the first.
    if (expected.promptContains && request.prompt.find(*expected.promptContains) == std::string::npos)
        Fail("expected the text \"" + Visible(*expected.promptContains) + "\"" + shown);
    if (expected.title && request.title != *expected.title)
        Fail("expected the title \"" + *expected.title + "\", got \"" + request.title + "\"" + shown);
    if (expected.icon && request.icon != *expected.icon)
        Fail("unexpected icon" + shown);
    if (expected.buttons && request.buttons != *expected.buttons)
        Fail("unexpected buttons" + shown);
    if (!Offers(request.buttons, expected.answer))
        Fail("the queued answer is not one of the buttons" + shown);
}

bool ScriptedPlatform::SetClipboardText(const std::string& text)
{
    // A failing copy leaves both the clipboard and its history unchanged.
    if (clipboardFails_)
        return false;
    clipboard_ = text;
    clipboardHistory_.push_back(text);
    return true;
}

std::optional<std::string> ScriptedPlatform::ShowFileDialog(FileDialogKind kind,
                                                            const FileDialogRequest& request,
                                                            const std::string& startFolder)
{
    fileDialogs_.push_back({kind, request, startFolder});
    if (expectedFileDialogs_.empty() && responder_.fileDialog) return responder_.fileDialog(kind, request, startFolder);
    if (expectedFileDialogs_.empty()) {
        Fail("unexpected file dialog \"" + request.title + "\"");
        return std::nullopt;
    }
    const ExpectedFileDialog expected = std::move(expectedFileDialogs_.front());
    expectedFileDialogs_.pop_front();
    // Mismatches are reported, yet the queued answer is still returned when the handler does not
    // throw.
    if (expected.kind && *expected.kind != kind)
        Fail("file dialog \"" + request.title + "\" is not of the expected kind");
    if (expected.title && *expected.title != request.title)
        Fail("expected the file dialog \"" + *expected.title + "\", got \"" + request.title + "\"");
    return expected.answer;
}

std::optional<PrintSetup> ScriptedPlatform::PrintDialog(const PrintDialogRequest& request)
{
    printDialogs_.push_back(request);
    if (printChoices_.empty() && responder_.printDialog) return ApplyPrintChoice(responder_.printDialog(request));
    if (printChoices_.empty()) {
        Fail("unexpected printer dialog");
        return std::nullopt;
    }
    std::optional<PrintSetup> choice = std::move(printChoices_.front());
    printChoices_.pop_front();
    return ApplyPrintChoice(std::move(choice));
}

std::optional<PrintSetup> ScriptedPlatform::ApplyPrintChoice(std::optional<PrintSetup> choice)
{
    if (!choice)
        return std::nullopt;
    // With an external printer only the orientation is applied; the printer name is not selected
    // on it.
    if (external_ != nullptr) {
        external_->SetOrientation(choice->orientation);
        return choice;
    }
    // An empty name keeps the scripted printer's current device; an unknown one is reported, and
    // the orientation is still set.
    if (!choice->printerName.empty() && !printer_.SelectPrinter(choice->printerName))
        Fail("the printer \"" + choice->printerName + "\" is not installed");
    printer_.SetOrientation(choice->orientation);
    return choice;
}

bool ScriptedPlatform::LaunchFileManager(const std::string& folder)
{
    if (fileManagerFails_)
        return false;
    launchedFolders_.push_back(folder);
    return true;
}

bool ScriptedPlatform::PrintFormImage(const forms::Form& form)
{
    if (printFormFails_)
        return false;
    printedForms_.push_back(form.Name());
    return true;
}

void ScriptedPlatform::Fail(const std::string& problem)
{
    // Recorded before the handler runs, so failures() holds the problem even when the handler
    // throws.
    failures_.push_back(problem);
    failureHandler_(problem);
}

void ScriptedPlatform::ForgetShown()
{
    // The handler, responder, failure switches, file-step failures, clipboard text, clock and
    // folders are kept; only records, queues and the beep count go.
    failures_.clear();
    expectedMessages_.clear();
    expectedFileDialogs_.clear();
    printChoices_.clear();
    messages_.clear();
    beeps_ = 0;
    clipboardHistory_.clear();
    fileDialogs_.clear();
    printDialogs_.clear();
    launchedFolders_.clear();
    printedForms_.clear();
}

}  // namespace kelvorin::platform
