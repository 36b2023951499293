// Printing a record label by label on the scripted printer, whose text is
// half an em wide per character (90 twips at 9 pt).

#include "record_fixture.h"
#include "records/diagram_printing.h"
#include "records/label_printing.h"

namespace kelvorin::testing {
namespace {

using platform::PrintedItem;
using platform::PrintedKind;

// Each text width expected below is its character count times this: "12.0" takes 4 x 90 = 360
// twips and the 19-character caption takes 1710. This only holds while the printed font is 9 pt.
constexpr double kCharWidth = 90;  // 9 pt x 20 x 0.5

// Each helper runs its call inside Run and reads back the scripted printer's log. The log keeps
// growing across calls until ClearLog, so a test that prints twice finds the second call's items
// after the first's.
class LabelPrintingTest : public RecordTest {
protected:
    platform::ScriptedPrinter& printer() { return platform.scriptedPrinter(); }

    // Looks up the named control on the record form and hands it to records::DrawLable. The flag
    // is captured by reference because the call happens inside the Run lambda.
    bool Draw(std::string_view label)
    {
        bool ok = false;
        Run([&] { ok = records::DrawLable(app, Record().Ctl(label)); });
        return ok;
    }
    bool PrintRecord()
    {
        bool ok = false;
        Run([&] { ok = records::PrintDataRecord(app, Record()); });
        return ok;
    }
    // Returns the first Text item whose text matches exactly, or nullptr when there is none, so a
    // test can assert that something was not printed.
    const PrintedItem* Text(const std::string& text)
    {
        for (const PrintedItem& item : printer().log()) {
            if (item.kind == PrintedKind::Text && item.text == text) return &item;
        }
        return nullptr;
    }
    // Counts the items of one kind in the whole log, not only those since the last ClearLog of a
    // particular call.
    std::size_t Count(PrintedKind kind)
    {
        std::size_t n = 0;
        for (const PrintedItem& item : printer().log()) n += item.kind == kind ? 1 : 0;
        return n;
    }
};

TEST_F(LabelPrintingTest, DrawLableAlignsBordersAndNeverWraps)
{
    ShowRecord();
    Run([&] {
        printer().SetFontSize(9);
        Record().Ctl("Label60").SetCaption("Min Bearing Area");      // centred, 16 characters
        Record().Ctl("Label168").SetCaption("an overlong caption");  // right, 19 characters
    });
    ASSERT_TRUE(Draw("Label61"));   // right-aligned "12.0"
    ASSERT_TRUE(Draw("Label60"));
    ASSERT_TRUE(Draw("Label168"));
    ASSERT_TRUE(Draw("Label171"));  // left, italic and underlined
    const auto& log = printer().log();
    ASSERT_EQ(log.size(), 4u);
    // Right alignment ends the text at 2880 + 735 = 3615, so with 4 characters it starts at 3615 -
    // 360 = 3255.
    EXPECT_EQ(log[0].x, 2880 + 735 - 4 * kCharWidth);
    EXPECT_EQ(log[0].y, 1620);
    // Centring splits the spare width: 1380 + (1455 - 1440) / 2 = 1387.5.
    EXPECT_EQ(log[1].x, 1380 + (1455 - 16 * kCharWidth) / 2);
    // 6252 - 1710 = 4542 lies left of the label's 5520. The caption is printed whole and shifted,
    // not wrapped or clipped.
    EXPECT_EQ(log[2].x, 5520 + 732 - 19 * kCharWidth);  // starts left of the label
    EXPECT_LT(log[2].x, 5520);
    EXPECT_EQ(log[2].text, "an overlong caption");
    EXPECT_EQ(log[3].x, 240);
    EXPECT_TRUE(log[3].font.italic && log[3].font.underline && !log[3].font.bold);

    // log is a reference to the printer's log, so after ClearLog it sees only what follows.
    printer().ClearLog();
    Run([&] { Record().Ctl("Label200").SetVisible(true); });
    // A bordered label with an empty caption still yields two items, the first being its box.
    ASSERT_TRUE(Draw("Label200"));  // bordered, empty caption
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, PrintedKind::Box);
    EXPECT_EQ(log[0].x, 252);
    // The box starts 15 twips above 7062 and is 240 high and 8940 wide.
    EXPECT_EQ(log[0].y, 7062 - 15);
    EXPECT_EQ(log[0].x2, 252 + 8940);
    EXPECT_EQ(log[0].y2, 7062 - 15 + 240);
    // The box is 3 wide normally and 4 once the header form's HighDPI is 1. The second Draw
    // appends, so its box is log[2].
    EXPECT_EQ(log[0].drawWidth, 3);
    Run([&] { Form("Form7").Ctl("HighDPI").SetValue(std::int16_t{1}); });
    ASSERT_TRUE(Draw("Label200"));
    EXPECT_EQ(log[2].drawWidth, 4);

    printer().ClearLog();
    Run([&] { Record().Ctl("Label200").SetVisible(false); });
    // Drawing a hidden label counts as success and prints nothing.
    EXPECT_TRUE(Draw("Label200"));
    EXPECT_TRUE(log.empty());
}

TEST_F(LabelPrintingTest, RecordLandsCentredWithItsRulesAndBands)
{
    ShowRecord();
    Run([&] {
        Record().SetWidth(10000);
        Record().SetHeight(10500);
    });
    ASSERT_TRUE(PrintRecord());
    // The record is centred across the 12240-twip page: (12240 - 10000) / 2 = 1120. Its top is an
    // eighth of the spare height: (15840 - 10500) / 8 = 667.5.
    EXPECT_EQ(printer().OriginX(), 1120);
    EXPECT_EQ(printer().OriginY(), 667.5);
    const auto& log = printer().log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].kind, PrintedKind::Line);
    // Items carry form coordinates plus the origin; this rule runs from 225 to 9140 at 180.
    EXPECT_EQ(log[0].x, 225 + 1120);
    EXPECT_EQ(log[0].y, 180 + 667.5);
    EXPECT_EQ(log[0].x2, 9140 + 1120);
    EXPECT_EQ(log[0].drawWidth, 2);
    // The second rule sits 70 twips above the form's top, so above the origin.
    EXPECT_EQ(log[1].y, -70 + 667.5);
    // Printing moves the foot line down to 11850 here; a record from a file gets 9700 instead, as
    // the notes test shows.
    EXPECT_EQ(Record().Ctl("Label187").Top(), 11850);
    EXPECT_EQ(app.report.print_font_name, "Arial");  // empty name: Arial
    EXPECT_EQ(log[0].font.name, "Arial");
    EXPECT_EQ(log[0].font.size, 9);
    // Every visible label printed; the hidden second heading not.
    EXPECT_NE(Text("12.0"), nullptr);
    EXPECT_EQ(Count(PrintedKind::Box), 5u);  // the five frames; Label200 hidden
}

// With a point load as the first load row, printing makes the hidden Label200 visible. When the
// first row is the added uniform load of hips and valleys, it stays hidden.
TEST_F(LabelPrintingTest, LoadsBandShowsForAFirstLoadRow)
{
    Box("PT", "1500", 0);
    app.loads.point_load_total = 1500;
    ShowRecord();
    Run([&] { Record().Ctl("Label200").SetVisible(false); });
    ASSERT_TRUE(PrintRecord());
    EXPECT_TRUE(Visible("Label200"));

    Set("IncButton", true);  // hips and valleys: the first row is the added uniform load
    ShowRecordAgain();
    Run([&] {
        Record().Ctl("Label200").SetVisible(false);
        Record().Ctl("Label79").SetCaption("Uniform");
    });
    ASSERT_TRUE(PrintRecord());
    EXPECT_FALSE(Visible("Label200"));
}

// print_notes_flag -1 asks for notes; the last test below sets it to 0 and no "Notes" heading
// appears.
TEST_F(LabelPrintingTest, NotesGoWhereTheRecordKindPlacesThem)
{
    ShowRecord();
    app.notes.note_lines = {"Nail with 16d @ 12 in.", "", "", "", "", "", "last"};
    app.notes.print_notes_flag = -1;

    // A calculated beam with its diagram: the notes go on the diagram.
    Run([&] { Form("Form7").Ctl("LoadDiagram").SetValue(std::int16_t{1}); });
    ASSERT_TRUE(PrintRecord());
    // With the diagram chosen, the record print carries no notes heading of its own.
    EXPECT_EQ(Text("Notes"), nullptr);

    // Without the diagram they go below the record, from the note lines.
    Run([&] { Form("Form7").Ctl("LoadDiagram").SetValue(std::int16_t{0}); });
    printer().ClearLog();
    ASSERT_TRUE(PrintRecord());
    const double dx = printer().OriginX();
    const double dy = printer().OriginY();
    const PrintedItem* heading = Text("Notes");
    ASSERT_NE(heading, nullptr);
    // Heading at 275, 9975; note lines indented to 1500 and spaced 250 apart.
    EXPECT_EQ(heading->x, 275 + dx);
    EXPECT_EQ(heading->y, 9975 + dy);
    EXPECT_TRUE(heading->font.italic && heading->font.underline);
    const PrintedItem* last = Text("last");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->x, 1500 + dx);
    EXPECT_EQ(last->y, 9975 + 6 * 250 + dy);
    EXPECT_FALSE(last->font.italic);

    // A record from a file: the same place, and the foot line moves up.
    app.session.data_record_from_file_flag = -1;
    printer().ClearLog();
    ASSERT_TRUE(PrintRecord());
    EXPECT_NE(Text("Notes"), nullptr);
    EXPECT_EQ(Record().Ctl("Label187").Top(), 9700);

    app.notes.print_notes_flag = 0;
    printer().ClearLog();
    ASSERT_TRUE(PrintRecord());
    EXPECT_EQ(Text("Notes"), nullptr);
}

// The third Print step fails after two Text items. The label's message comes first and the
// record's second, and nothing is printed after.
TEST_F(LabelPrintingTest, AFailedLabelStopsTheRecordAfterBothMessages)
{
    ShowRecord();
    printer().FailStep(platform::PrinterStep::Print, 3);
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Error printing Draw-Lable Procedure.", "Kelvorin",
                            platform::MsgIcon::Exclamation, {}});
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Unable to print the DataRecord.", "Kelvorin",
                            platform::MsgIcon::Exclamation, {}});
    EXPECT_FALSE(PrintRecord());
    EXPECT_EQ(Count(PrintedKind::Text), 2u);  // nothing after the failed label
}

// PrintForm2 prints the diagram form Form11, which the Form accessor loads if needed. Lines keeps
// only line items, in printed order.
class DiagramPrintingTest : public LabelPrintingTest {
protected:
    bool PrintDiagram()
    {
        bool ok = false;
        Run([&] { ok = records::PrintForm2(app, Form("Form11")); });
        return ok;
    }
    std::vector<PrintedItem> Lines()
    {
        std::vector<PrintedItem> lines;
        for (const PrintedItem& item : printer().log()) {
            if (item.kind == PrintedKind::Line) lines.push_back(item);
        }
        return lines;
    }
};

TEST_F(DiagramPrintingTest, SimpleSpanDiagramBelowTheRecord)
{
    Box("Span", "12");
    Box("UNIF", "100");
    app.geometry.span_length = 12;
    ASSERT_TRUE(PrintDiagram());
    const forms::Form& diagram = Form("Form11");
    const double height = diagram.Height();
    // Horizontally the diagram is centred on Letter. Vertically it is offset by twice its height
    // beyond the record's eighth-of-spare top, which places it below the record.
    EXPECT_EQ(printer().OriginX(), (12240 - diagram.Width()) / 2);
    EXPECT_EQ(printer().OriginY(), (15840 - height) / 8 + 2 * height);
    const std::vector<PrintedItem> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);  // two end supports
    const double dx = printer().OriginX();
    const double dy = printer().OriginY();
    // The first support stroke runs 215 twips left and 210 down from 1200, 2460.
    EXPECT_EQ(lines[0].x, 1200 + dx);
    EXPECT_EQ(lines[0].y, 2460 + dy);
    EXPECT_EQ(lines[0].x2, 985 + dx);
    EXPECT_EQ(lines[0].y2, 2670 + dy);
    EXPECT_EQ(lines[5].x2, 6620 + dx);
    // Every line here is 4 wide; the multi-span lines below include some at 2.
    for (const PrintedItem& line : lines) EXPECT_EQ(line.drawWidth, 4);
}

TEST_F(DiagramPrintingTest, InnerSupportsAndTheIncreasingLoad)
{
    Set("Multibutton", true);
    Set("TwoSpan", true);
    Box("Span", "12");
    Box("UNIF", "100");
    ASSERT_TRUE(PrintDiagram());
    std::vector<PrintedItem> lines = Lines();
    // Two spans add three lines to the six, and the seventh line is at x 3876.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6].x - printer().OriginX(), 3876);
    EXPECT_EQ(lines[6].drawWidth, 2);

    printer().ClearLog();
    Set("ThreeSpan", true);
    ASSERT_TRUE(PrintDiagram());
    lines = Lines();
    // Three spans give 12 lines. Turning on IncButton afterwards prints 9, with the seventh line
    // running from 1200 down to 840.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[9].x - printer().OriginX(), 4716);
    EXPECT_EQ(lines[11].x2 - printer().OriginX(), 4920);  // the base stops short, as on the form

    printer().ClearLog();
    Set("IncButton", true);
    ASSERT_TRUE(PrintDiagram());
    lines = Lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6].x - printer().OriginX(), 1200);
    EXPECT_EQ(lines[6].y2 - printer().OriginY(), 840);
}

}  // namespace
}  // namespace kelvorin::testing

namespace kelvorin::testing {
namespace {

TEST_F(DiagramPrintingTest, RecordDiagramAndNotesFitOnLetterAndA4)
{
    Box("Span", "12");
    Box("UNIF", "100");
    app.notes.note_lines = {"1", "2", "3", "4", "5", "6", "seventh note line"};
    app.notes.print_notes_flag = -1;
    ShowRecord();
    Run([&] { Form("Form7").Ctl("LoadDiagram").SetValue(std::int16_t{1}); });  // the notes go on the diagram
    struct Paper {
        const char* name;
        double width, height;
    };
    // Each paper size is checked on its own. Form11 is unloaded first so the diagram is laid out
    // again for that paper.
    for (const Paper& paper : {Paper{"Letter", 12240, 15840}, Paper{"A4", 11906, 16838}}) {
        SCOPED_TRACE(paper.name);
        printer().SetPaperSize(paper.width, paper.height);
        printer().ClearLog();
        Run([&] {
            if (app.forms().IsLoaded("Form11")) Form("Form11").Unload();
        });
        ASSERT_TRUE(PrintRecord());
        ASSERT_TRUE(PrintDiagram());
        bool sawLastNote = false;
        for (const PrintedItem& item : printer().log()) {
            // Text extent is estimated as 90 twips per character across and 9 x 20 x 1.2 = 216
            // twips down. Other items use their end point.
            const double right =
                item.kind == PrintedKind::Text ? item.x + kCharWidth * static_cast<double>(item.text.size()) : item.x2;
            const double bottom = item.kind == PrintedKind::Text ? item.y + 9 * 20 * 1.2 : item.y2;
            // Text items have no end point, so an x2 of 0 falls back to x.
            EXPECT_GE(std::min(item.x, item.x2 == 0 ? item.x : item.x2), 0) << item.text;
            EXPECT_GE(item.y, 0) << item.text;
            EXPECT_LE(right, paper.width) << item.text;
            EXPECT_LE(bottom, paper.height) << item.text;
            sawLastNote = sawLastNote || item.text == "seventh note line";
        }
        // The seventh note line must also fit, not just be dropped.
        EXPECT_TRUE(sawLastNote);
    }
}

}  // namespace
}  // namespace kelvorin::testing
