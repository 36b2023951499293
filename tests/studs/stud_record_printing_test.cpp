// The stud record printed through the report header form on the scripted
// printer: the header written into the record, the labels as they stand
// (the hidden IBC line and the "Print" button not), the stud diagram inside
// its rectangle, and the record rebuilt when the header form leaves.

#include <algorithm>

#include "stud_record_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::PrintedKind;

class StudRecordPrinting : public StudRecordTest {
protected:
    void PrintRecord()
    {
        ShowRecord();
        Click("Form28", "CmdPrint");
        ASSERT_TRUE(Showing("Form7"));
        Run([&] {
            Form("Form7").Ctl("Initialbox").SetText("JS");
            Form("Form7").Ctl("Text1").SetText("Smith Residence, phase 2");
        });
        platform.scriptedPrinter().SetPrinters({"Office"}, "Office");
        platform.QueuePrintChoice(platform::PrintSetup{"Office", 1, platform::Orientation::Portrait, ""});
        Click("Form7", "CmdPrint");
    }

    bool Printed(const std::string& text)
    {
        const std::vector<std::string> printed = platform.scriptedPrinter().PrintedTexts();
        return std::find(printed.begin(), printed.end(), text) != printed.end();
    }
};

TEST_F(StudRecordPrinting, PrintsTheRecordLabelByLabel)
{
    PrintRecord();
    for (const char* text : {"Acme Engineering", "Smith Residence, phase 2", "Prepared by: JS",
                             "2x 4   Douglas Fir-Larch #2   @ 16 in. o.c.", "Status: Adequate", "26.7", "4697",
                             "55 %", "13 %", "18 %", "40 %"})
        EXPECT_TRUE(Printed(text)) << text;
    EXPECT_FALSE(Printed("Print"));
    EXPECT_FALSE(Printed("Wall shall comply with IBC 2306.2.1 and IBC 1609.6 for special Repetitive Fb increase."));
    EXPECT_FALSE(Showing("Form7"));
    ASSERT_TRUE(Showing("Form28"));
    EXPECT_EQ(Caption("Label7"), "Prepared by: JS");
    EXPECT_EQ(Caption("Label4"), "Smith Residence, phase 2");  // rebuilt from the panel the print wrote
    EXPECT_EQ(Panel().Ctl("ColumnProj").Text(), "Smith Residence, phase 2");
}

// The bordered box round the selection prints as a box at its place.
TEST_F(StudRecordPrinting, SelectionBoxPrintsWithItsBorder)
{
    PrintRecord();
    const platform::ScriptedPrinter& printer = platform.scriptedPrinter();
    const double dx = printer.OriginX();
    const double dy = printer.OriginY();
    const bool boxed = std::any_of(printer.log().begin(), printer.log().end(), [&](const platform::PrintedItem& item) {
        return item.kind == PrintedKind::Box && item.x == 1260 + dx && item.y == 1620 - 15 + dy &&
               item.x2 == 1260 + 7635 + dx && item.y2 == 1620 - 15 + 375 + dy;
    });
    EXPECT_TRUE(boxed);
}

// The stud diagram prints after the labels, once, inside the picture's
// rectangle 2295 x 3975 at (1380, 7680) of the record: the form's own
// drawing at its own scale, so its twips land one for one.
TEST_F(StudRecordPrinting, PrintsTheStudDiagramInItsRectangle)
{
    PrintRecord();
    const platform::ScriptedPrinter& printer = platform.scriptedPrinter();
    const double dx = printer.OriginX();
    const double dy = printer.OriginY();
    const forms::Drawing& drawing = Record().Ctl("Image1").GetDrawing();
    ASSERT_FALSE(drawing.lines.empty());
    const forms::Drawing::Line& first = drawing.lines.front();
    std::size_t inside = 0;
    bool firstLine = false;
    for (const platform::PrintedItem& item : printer.log()) {
        if (item.kind != PrintedKind::Line) continue;
        const bool in = item.x >= 1380 + dx && item.x2 <= 1380 + 2295 + dx && item.y >= 7680 + dy &&
                        item.y2 <= 7680 + 3975 + dy;
        inside += in;
        firstLine = firstLine || (item.x == 1380 + first.x1 + dx && item.y == 7680 + first.y1 + dy &&
                                  item.x2 == 1380 + first.x2 + dx && item.y2 == 7680 + first.y2 + dy);
    }
    EXPECT_EQ(inside, drawing.lines.size());
    EXPECT_TRUE(firstLine);
    for (const char* text : {"R", "A", "B", "C", "0", "Loads B and C", "are optional"})
        EXPECT_TRUE(Printed(text)) << text;
}

// A printer that refuses the picture abandons the page with the print
// message; the report header form stays to try again.
TEST_F(StudRecordPrinting, ARefusedPictureAbandonsThePage)
{
    // The record's five rules and the selection box are boxes 1 to 6; the
    // stud's outline is the picture's first box.
    platform.scriptedPrinter().FailStep(platform::PrinterStep::Box, 7);
    platform.ExpectMessage({platform::MsgAnswer::Ok, "The data record printing was cancelled or could not be printed"});
    PrintRecord();
    const auto& log = platform.scriptedPrinter().log();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& item) { return item.kind == PrintedKind::KillDoc; }),
              1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& item) { return item.kind == PrintedKind::EndDoc; }),
              0);
    EXPECT_TRUE(Showing("Form7"));
}

}  // namespace
}  // namespace kelvorin::testing
