#pragma once
// The notch tool with a notch calculated, printed on the scripted printer.
//
// The page: Letter, 12240 x 15840 twips. The layout's outer size is its
// client area 9540 x 10395 plus the frame: 9540 + 2 x 60 = 9660 wide,
// 10395 + 345 (title bar) + 60 = 10800 high. Origin shift:
//   dx = (12240 - 9660) / 2 = 1290,   dy = (15840 - 10800) / 8 = 630.
// Text widths on the scripted printer: 9 pt x 20 x 0.5 = 90 twips a character.

#include <string>
#include <vector>

#include "notch_calc_fixture.h"
#include "platform/scripted_printer.h"

namespace kelvorin::testing {

inline constexpr double kDx = 1290, kDy = 630;
inline constexpr double kCharTwips = 90;

class NotchPrintTest : public NotchCalcTest {
protected:
    platform::ScriptedPrinter& printer() { return platform.scriptedPrinter(); }
    forms::Form& Page() { return Form("TessivanePrintForm"); }
    std::string PageCaption(const char* label) { return Page().Ctl(label).Caption(); }

    // The notch entered and calculated.
    void Calculated(const NotchEntries& n)
    {
        EnterNotch(n);
        Calculate();
        ASSERT_TRUE(ResultsReady());
    }

    void ClickPrint() { forms::user::Click(Tool("PrintCmd")); }
    void PrintCopies(int copies, platform::Orientation orientation = platform::Orientation::Portrait)
    {
        platform.QueuePrintChoice(platform::PrintSetup{"", copies, orientation, ""});
        ClickPrint();
    }

    // The printed texts of one kind, in order.
    std::vector<platform::PrintedItem> Items(platform::PrintedKind kind)
    {
        std::vector<platform::PrintedItem> items;
        for (const auto& item : printer().log()) {
            if (item.kind == kind) items.push_back(item);
        }
        return items;
    }
    // The one printed text item with this text.
    platform::PrintedItem Printed(const std::string& text)
    {
        platform::PrintedItem found;
        int count = 0;
        for (const auto& item : Items(platform::PrintedKind::Text)) {
            if (item.text == text) {
                found = item;
                ++count;
            }
        }
        EXPECT_EQ(count, 1) << text;
        return found;
    }
    int Count(platform::PrintedKind kind) { return static_cast<int>(Items(kind).size()); }
};

}  // namespace kelvorin::testing
