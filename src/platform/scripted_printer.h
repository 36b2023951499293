#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace kelvorin::platform {

enum class PrintedKind { Text, Line, Box, Picture, NewPage, EndDoc, KillDoc };

// One operation the scripted printer carried out, in paper twips (the
// origin offset applied).
struct PrintedItem {
    PrintedKind kind = PrintedKind::Text;
    // Text and picture: top left corner. Line: start. Box: top left corner.
    double x = 0;
    double y = 0;
    // Line: end. Box and picture: far corner (x + width, y + height).
    double x2 = 0;
    double y2 = 0;
    std::string text;
    PrinterFont font;   // as set when the operation ran
    int drawWidth = 0;  // dots, as set when the operation ran
};

// The printer operations that can be told to fail.
enum class PrinterStep { Print, Line, Box, Picture, NewPage, EndDoc, KillDoc };

// A printer for tests: it records every operation instead of printing.
//
// Text metrics are a fixed approximation so that tests can compute them:
// a character (UTF-8 code point) is half an em wide, that is
// characters x size x 20 x 0.5 twips, and a line is 1.2 em high
// (size x 20 x 1.2 twips). The paper is Letter (12240 x 15840 twips) in
// portrait unless a test sets another.
class ScriptedPrinter final : public Printer {
public:
    ScriptedPrinter();

    // Paper size in portrait, twips.
    void SetPaperSize(double width, double height);
    void SetPrinters(std::vector<std::string> names, std::string current);
    // The installed font families.
    void SetFonts(std::vector<std::string> names);
    // The nth call of the step from now on fails (1 = the next call).
    void FailStep(PrinterStep step, int nth = 1);

    const std::vector<PrintedItem>& log() const { return log_; }
    // The texts printed so far, in order.
    std::vector<std::string> PrintedTexts() const;
    void ClearLog() { log_.clear(); }

    double PageWidth() const override;
    double PageHeight() const override;
    double TextWidth(const std::string& text) override;
    double LineHeight() override;
    Orientation orientation() const override { return orientation_; }
    bool SetOrientation(Orientation orientation) override;
    std::vector<std::string> PrinterNames() const override { return printers_; }
    std::string DeviceName() const override { return current_; }
    bool SelectPrinter(const std::string& name) override;
    std::vector<std::string> InstalledFontFamilies() const override { return fonts_; }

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
    static constexpr std::size_t kStepCount = 7;

    // Counts the call and tells whether it is one that must fail.
    bool Fails(PrinterStep step);
    bool Record(PrinterStep step, PrintedItem item);

    double paperWidth_ = 12240;
    double paperHeight_ = 15840;
    Orientation orientation_ = Orientation::Portrait;
    std::vector<std::string> printers_;
    std::string current_;
    std::vector<std::string> fonts_;
    std::array<int, kStepCount> calls_{};
    std::array<std::vector<int>, kStepCount> failingCalls_{};
    std::vector<PrintedItem> log_;
};

}  // namespace kelvorin::platform
