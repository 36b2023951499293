// A drawing on the printed page: stretched from its own extent into the
// rectangle, shifted by the page origin, the printer left as it was.

#include "platform/drawing_printing.h"

#include <gtest/gtest.h>

#include "platform/scripted_printer.h"

namespace kelvorin::platform {
namespace {

// 1000 x 500 units into 2000 x 1500 twips at (100, 200): 2 twips a unit
// across, 3 down; texts scale by the smaller, 8 pt -> 16 pt. With the origin
// at (50, 60) every point moves by that on the paper.
forms::Drawing Sample()
{
    forms::Drawing d;
    d.width = 1000;
    d.height = 500;
    d.text_points = 8;
    d.lines.push_back({0, 0, 1000, 500});
    d.boxes.push_back({100, 100, 200, 50, true});
    d.texts.push_back({300, 200, "dn"});
    return d;
}

class DrawingPrintingTest : public ::testing::Test {
protected:
    ScriptedPrinter printer;
    void SetUp() override
    {
        printer.SetOrigin(50, 60);
        printer.SetFontName("Arial");
        printer.SetFontSize(9);
        printer.SetBold(true);
        printer.SetDrawWidth(4);
        printer.SetCurrentX(11);
        printer.SetCurrentY(22);
    }
    void ExpectPrinterAsItWas()
    {
        EXPECT_EQ(printer.font().size, 9);
        EXPECT_TRUE(printer.font().bold);
        EXPECT_EQ(printer.CurrentX(), 11);
        EXPECT_EQ(printer.CurrentY(), 22);
        EXPECT_EQ(printer.DrawWidth(), 4);
    }
};

TEST_F(DrawingPrintingTest, PartsAreStretchedIntoTheRectangleAtTheOrigin)
{
    ASSERT_TRUE(PrintDrawing(printer, Sample(), 100, 200, 2000, 1500));
    const auto& log = printer.log();
    // The box: (100, 100) -> (300, 500), 400 x 150, plus the origin. Its fill:
    // rules 4 dots = 4 x 1440 / 300 = 19.2 twips apart, 7 of them inside 150.
    ASSERT_EQ(log.size(), 1u + 7u + 1u + 1u);
    EXPECT_EQ(log[0].kind, PrintedKind::Box);
    EXPECT_DOUBLE_EQ(log[0].x, 350);
    EXPECT_DOUBLE_EQ(log[0].y, 560);
    EXPECT_DOUBLE_EQ(log[0].x2, 750);
    EXPECT_DOUBLE_EQ(log[0].y2, 710);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(log[k].kind, PrintedKind::Line);
        EXPECT_NEAR(log[k].y, 560 + 19.2 * k, 1e-9);
        EXPECT_DOUBLE_EQ(log[k].x, 350);
        EXPECT_DOUBLE_EQ(log[k].x2, 750);
    }
    // The line: (0, 0) -> (100, 200), (1000, 500) -> (2100, 1700).
    EXPECT_EQ(log[8].kind, PrintedKind::Line);
    EXPECT_DOUBLE_EQ(log[8].x, 150);
    EXPECT_DOUBLE_EQ(log[8].y, 260);
    EXPECT_DOUBLE_EQ(log[8].x2, 2150);
    EXPECT_DOUBLE_EQ(log[8].y2, 1760);
    // The text: (300, 200) -> (700, 800), in the printer's face at 16 pt.
    EXPECT_EQ(log[9].kind, PrintedKind::Text);
    EXPECT_EQ(log[9].text, "dn");
    EXPECT_DOUBLE_EQ(log[9].x, 750);
    EXPECT_DOUBLE_EQ(log[9].y, 860);
    EXPECT_EQ(log[9].font.size, 16);
    EXPECT_EQ(log[9].font.name, "Arial");
    EXPECT_TRUE(log[9].font.bold);
    ExpectPrinterAsItWas();
}

TEST_F(DrawingPrintingTest, ARefusedStepStopsThePrintAndLeavesThePrinterAsItWas)
{
    printer.FailStep(PrinterStep::Line, 3);
    EXPECT_FALSE(PrintDrawing(printer, Sample(), 100, 200, 2000, 1500));
    EXPECT_EQ(printer.log().size(), 3u);  // the box and two fill rules
    ExpectPrinterAsItWas();
}

TEST_F(DrawingPrintingTest, AnEmptyDrawingPrintsNothing)
{
    EXPECT_TRUE(PrintDrawing(printer, forms::Drawing{}, 100, 200, 2000, 1500));
    EXPECT_TRUE(printer.log().empty());
    ExpectPrinterAsItWas();
}

}  // namespace
}  // namespace kelvorin::platform
