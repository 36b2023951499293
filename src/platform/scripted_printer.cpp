/*
 * Implements a test printer that logs each drawing call instead of printing, and answers page and
 * text measurements from fixed formulas. Every draw call goes through Record. Record first asks
 * Fails whether this numbered call of its step was scheduled by FailStep to fail; only if it was
 * not does it stamp the current font and draw width onto the item and append it to the log. A
 * failed call leaves nothing in the log. The orientation decides which side of the paper is
 * reported as the page width.
 */
#include "platform/scripted_printer.h"

#include <algorithm>
#include <utility>

namespace kelvorin::platform {

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kCharacterEm = 0.5;
constexpr double kLineEm = 1.2;

// Counts code points: every byte that does not continue a UTF-8 sequence.
std::size_t CodePoints(const std::string& text)
{
    // Lead bytes and ASCII bytes count, while continuation bytes (10xxxxxx) do not, so a two-byte
    // character counts once.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::size_t Index(PrinterStep step)
{
    return static_cast<std::size_t>(step);
}

}  // namespace

// Starts with one printer, already selected, and three font families.
ScriptedPrinter::ScriptedPrinter()
    : printers_{"Scripted Printer"},
      current_("Scripted Printer"),
      fonts_{"Arial", "Courier New", "Times New Roman"}
{
}

void ScriptedPrinter::SetPaperSize(double width, double height)
{
    paperWidth_ = width;
    paperHeight_ = height;
}

void ScriptedPrinter::SetPrinters(std::vector<std::string> names, std::string current)
{
    printers_ = std::move(names);
    current_ = std::move(current);
}

void ScriptedPrinter::SetFonts(std::vector<std::string> names)
{
    fonts_ = std::move(names);
}

void ScriptedPrinter::FailStep(PrinterStep step, int nth)
{
    failingCalls_[Index(step)].push_back(calls_[Index(step)] + nth);
}

std::vector<std::string> ScriptedPrinter::PrintedTexts() const
{
    std::vector<std::string> texts;
    for (const PrintedItem& item : log_) {
        if (item.kind == PrintedKind::Text)
            texts.push_back(item.text);
    }
    return texts;
}

double ScriptedPrinter::PageWidth() const
{
    // In landscape the paper's sides swap, so Letter paper of 12240 x 15840 reports a width of
    // 15840.
    return orientation_ == Orientation::Portrait ? paperWidth_ : paperHeight_;
}

double ScriptedPrinter::PageHeight() const
{
    return orientation_ == Orientation::Portrait ? paperHeight_ : paperWidth_;
}

double ScriptedPrinter::TextWidth(const std::string& text)
{
    // At size 10, "abc" is 3 x 10 x 20 x 0.5 = 300 twips.
    return static_cast<double>(CodePoints(text)) * font().size * kTwipsPerPoint * kCharacterEm;
}

double ScriptedPrinter::LineHeight()
{
    // At size 10 a line is 10 x 20 x 1.2 = 240 twips.
    return font().size * kTwipsPerPoint * kLineEm;
}

bool ScriptedPrinter::SetOrientation(Orientation orientation)
{
    // Always succeeds; any orientation is accepted.
    orientation_ = orientation;
    return true;
}

bool ScriptedPrinter::SelectPrinter(const std::string& name)
{
    // An unknown name fails and leaves the current printer unchanged.
    if (std::find(printers_.begin(), printers_.end(), name) == printers_.end())
        return false;
    current_ = name;
    return true;
}

bool ScriptedPrinter::DrawText(double x, double y, const std::string& text)
{
    // Text has one point, so x2 and y2 repeat x and y.
    return Record(PrinterStep::Print, {PrintedKind::Text, x, y, x, y, text, {}, 0});
}

bool ScriptedPrinter::DrawLine(double x1, double y1, double x2, double y2)
{
    return Record(PrinterStep::Line, {PrintedKind::Line, x1, y1, x2, y2, {}, {}, 0});
}

bool ScriptedPrinter::DrawBox(double x, double y, double width, double height)
{
    // The far corner is logged, so a box at 100,200 of 50 x 30 is logged with 150,230.
    return Record(PrinterStep::Box, {PrintedKind::Box, x, y, x + width, y + height, {}, {}, 0});
}

bool ScriptedPrinter::DrawPicture(const std::vector<std::uint8_t>& image, double x, double y,
                                  double width, double height)
{
    // Returns before Record, so an empty image is not counted as a Picture call and scheduled
    // picture failures refer only to non-empty images.
    if (image.empty())
        return false;  // nothing that could be decoded
    return Record(PrinterStep::Picture,
                  {PrintedKind::Picture, x, y, x + width, y + height, {}, {}, 0});
}

bool ScriptedPrinter::StartNewPage()
{
    return Record(PrinterStep::NewPage, {PrintedKind::NewPage, 0, 0, 0, 0, {}, {}, 0});
}

bool ScriptedPrinter::FinishDocument()
{
    return Record(PrinterStep::EndDoc, {PrintedKind::EndDoc, 0, 0, 0, 0, {}, {}, 0});
}

bool ScriptedPrinter::AbandonDocument()
{
    return Record(PrinterStep::KillDoc, {PrintedKind::KillDoc, 0, 0, 0, 0, {}, {}, 0});
}

bool ScriptedPrinter::Fails(PrinterStep step)
{
    // Counted before the lookup, so the first call is number 1 and failing calls count too.
    const int call = ++calls_[Index(step)];
    std::vector<int>& failing = failingCalls_[Index(step)];
    const auto found = std::find(failing.begin(), failing.end(), call);
    if (found == failing.end())
        return false;
    // A match is used up, so each scheduled entry fails exactly one call.
    failing.erase(found);
    return true;
}

bool ScriptedPrinter::Record(PrinterStep step, PrintedItem item)
{
    if (Fails(step))
        return false;
    // Taken at record time, so later font or width changes leave the logged items as they were.
    item.font = font();
    item.drawWidth = DrawWidth();
    log_.push_back(std::move(item));
    return true;
}

}  // namespace kelvorin::platform
