/*
 * Checks the behaviour of the scripted printer that other tests rely on. Every drawing call is
 * logged with the origin added to its coordinates and with the font and draw width in effect, and
 * the current position moves as each call and each page end sets it. A step told to fail draws
 * nothing and leaves the position alone. Text widths and page sizes follow fixed rules.
 */
#include "platform/scripted_printer.h"

#include <gtest/gtest.h>

namespace kelvorin::platform {
namespace {

TEST(Printer, DrawsAtTheOriginOffsetAndMovesThePosition)
{
    ScriptedPrinter printer;
    // The origin is added to every logged point: text at (300, 7775) is logged at (1300, 7725).
    printer.SetOrigin(1000, -50);
    printer.SetFontName("Courier New");
    printer.SetFontSize(9);
    printer.SetBold(true);
    printer.SetDrawWidth(3);

    printer.SetCurrentX(300);
    printer.SetCurrentY(7775);
    ASSERT_TRUE(printer.Print("Notes"));
    EXPECT_EQ(printer.CurrentX(), 0) << "Print returns to the start of the line";
    // A 9 pt line advances by 9 x 20 x 1.2 = 216 twips.
    EXPECT_EQ(printer.CurrentY(), 7775 + 9 * 20 * 1.2);

    // Box takes left, top, width and height; the log holds its two corners, and the position ends
    // at the far corner.
    ASSERT_TRUE(printer.Box(1600, 1665, 7275, 315));
    EXPECT_EQ(printer.CurrentX(), 1600 + 7275);
    EXPECT_EQ(printer.CurrentY(), 1665 + 315);
    ASSERT_TRUE(printer.Line(160, 760, 8860, 760));
    EXPECT_EQ(printer.CurrentX(), 8860);

    const std::vector<PrintedItem>& log = printer.log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, PrintedKind::Text);
    EXPECT_EQ(log[0].x, 1300);
    EXPECT_EQ(log[0].y, 7725);
    EXPECT_EQ(log[0].font.name, "Courier New");
    EXPECT_TRUE(log[0].font.bold);
    EXPECT_EQ(log[1].x, 2600);
    EXPECT_EQ(log[1].y, 1615);
    EXPECT_EQ(log[1].x2, 2600 + 7275);
    EXPECT_EQ(log[1].y2, 1615 + 315);
    EXPECT_EQ(log[1].drawWidth, 3);
    EXPECT_EQ(log[2].x2, 9860);
    EXPECT_EQ(log[2].y2, 710);
}

TEST(Printer, AFailedStepDrawsNothingAndKeepsThePosition)
{
    ScriptedPrinter printer;
    // Only the second Print fails, so "one" and "three" are printed, and "two" leaves X at 50 and
    // Y unchanged.
    printer.FailStep(PrinterStep::Print, 2);
    printer.SetCurrentY(100);
    EXPECT_TRUE(printer.Print("one"));
    printer.SetCurrentX(50);
    const double y = printer.CurrentY();
    EXPECT_FALSE(printer.Print("two"));
    EXPECT_EQ(printer.CurrentX(), 50);
    EXPECT_EQ(printer.CurrentY(), y);
    EXPECT_TRUE(printer.Print("three"));
    EXPECT_EQ(printer.PrintedTexts(), (std::vector<std::string>{"one", "three"}));
}

// NewPage and EndDoc each put the position back at (0, 0), and each adds one entry to the log.
TEST(Printer, PageEndsReturnThePositionHome)
{
    ScriptedPrinter printer;
    printer.SetCurrentX(10);
    printer.SetCurrentY(20);
    ASSERT_TRUE(printer.NewPage());
    EXPECT_EQ(printer.CurrentX(), 0);
    EXPECT_EQ(printer.CurrentY(), 0);
    printer.SetCurrentY(20);
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_EQ(printer.CurrentY(), 0);
    ASSERT_EQ(printer.log().size(), 2u);
    EXPECT_EQ(printer.log()[1].kind, PrintedKind::EndDoc);
}

// Width is 10 twips per point for each character: "Span" at 9 pt gives 4 x 90, and the
// two-character "é°" gives 2 x 90 although it is longer in UTF-8. Landscape swaps the page's width
// and height.
TEST(Printer, ScriptedMetricsAreTheDocumentedApproximation)
{
    ScriptedPrinter printer;
    printer.SetFontSize(9);
    EXPECT_EQ(printer.TextWidth("Span"), 4 * 90);
    EXPECT_EQ(printer.TextWidth("é°"), 2 * 90) << "characters, not bytes";
    EXPECT_EQ(printer.PageWidth(), 12240);
    ASSERT_TRUE(printer.SetOrientation(Orientation::Landscape));
    EXPECT_EQ(printer.PageWidth(), 15840);
    EXPECT_EQ(printer.PageHeight(), 12240);
    EXPECT_FALSE(printer.SelectPrinter("Nowhere"));
}

}  // namespace
}  // namespace kelvorin::platform
