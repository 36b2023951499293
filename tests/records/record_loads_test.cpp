// The loads table and its compaction for overhanging beams.

#include "record_fixture.h"

namespace kelvorin::testing {
namespace {

// Each helper joins one row of a load table with '|' between cells, so a row with no text reads
// "||" or "|||".
class RecordLoadsTest : public RecordTest {
protected:
    // Row texts of the point list: load, live load, distance.
    std::string PointRow(int row)
    {
        // Point row n reads the load at Label78+n, the live load at Label118+n and the distance at
        // Label84+n; for row 1 these are Label79, Label119 and Label85.
        return Label("Label" + std::to_string(78 + row)) + "|" + Label("Label" + std::to_string(118 + row)) + "|" +
               Label("Label" + std::to_string(84 + row));
    }
    std::string PartialRow(int row)
    {
        // Partial row n reads the load at Label90+n, the live load at Label124+n, the start at
        // Label95+n and the end at Label100+n; for row 1 these are Label91, Label125, Label96 and
        // Label101.
        return Label("Label" + std::to_string(90 + row)) + "|" + Label("Label" + std::to_string(124 + row)) + "|" +
               Label("Label" + std::to_string(95 + row)) + "|" + Label("Label" + std::to_string(100 + row));
    }
};

TEST_F(RecordLoadsTest, UniformLoadAloneLeavesEveryOtherCellEmpty)
{
    app.loads.uniform_load = 1200;
    app.loads.uniform_live_load = 400;
    ShowRecord();
    EXPECT_EQ(Label("Label73"), "1200  = A");
    EXPECT_EQ(Label("Label72"), "Uniform TL:");
    EXPECT_EQ(Label("Label118"), "400");
    EXPECT_EQ(Label("Label117"), "Uniform LL:");
    EXPECT_EQ(Label("Label170"), "");
    // These are the point and partial headings and the row-1 cells of both tables, so a uniform
    // load alone fills only the uniform rows.
    for (int number : {74, 75, 76, 77, 78, 79, 85, 91, 96, 101, 115, 116, 119, 125}) {
        EXPECT_EQ(Label("Label" + std::to_string(number)), "") << number;
    }
    EXPECT_FALSE(Visible("Label200"));
}

TEST_F(RecordLoadsTest, PointAndPartialLoadsWithTheirPositions)
{
    Box("PT", "1500", 0);
    Box("LPT", "1000", 0);
    Box("DIS", "4.5", 0);
    // Row 2 shows "C = " with an empty figure, and row 3 shows its distance "3.0" although it has
    // no load.
    Box("PT", "0.4", 1);  // not zero: the letter with no figure
    Box("DIS", "3", 2);   // a position shows in an empty row
    Box("PAR", "300", 0);
    Box("ENDP", "6", 0);
    // The totals go straight into the shared state, as a calculation would leave them. The second
    // half of the test clears them along with the boxes.
    app.loads.point_load_total = 1500.4f;
    app.loads.point_live_load_total = 1000;
    app.loads.partial_load_total = 1800;
    ShowRecord();
    EXPECT_EQ(PointRow(1), "B = 1500|1000|4.5");
    EXPECT_EQ(Label("Label80"), "C = ");
    EXPECT_EQ(Label("Label87"), "3.0");
    // The partial row has an empty live cell. Its blank start shows as "0" and its end as "6.0".
    EXPECT_EQ(PartialRow(1), "H = 300||0|6.0");
    EXPECT_EQ(Label("Label77"), "Point TL");
    EXPECT_EQ(Label("Label78"), "Distance");
    EXPECT_EQ(Label("Label115"), "Point LL");
    EXPECT_EQ(Label("Label74"), "Par Unif TL");
    EXPECT_EQ(Label("Label116"), "");
    EXPECT_TRUE(Visible("Label200"));

    // A beam without partial loads after one with them.
    Box("PAR", "", 0);
    Box("ENDP", "", 0);
    app.loads.partial_load_total = 0;
    app.loads.point_load_total = 0;
    app.loads.point_live_load_total = 0;
    ShowRecordAgain();
    EXPECT_EQ(Label("Label91"), "");
    EXPECT_EQ(Label("Label74"), "");
    EXPECT_EQ(Label("Label96"), "");
    EXPECT_FALSE(Visible("Label200"));
}

// With an increasing load, the uniform rows carry the increasing W totals. The ordinary uniform TL
// and LL from the IncUnif boxes move into the first cells of the point and partial tables, marked
// "Uniform".
TEST_F(RecordLoadsTest, HipsAndValleysTakeTheUniformRows)
{
    Set("IncButton", true);
    app.loads.uniform_load = 200;
    app.loads.uniform_live_load = 100;
    app.loads.increasing_load_w = 5000;
    app.loads.increasing_live_load_w = 3000;
    Box("IncUnifTL", "200");
    Box("IncUnifLL", "100");
    ShowRecord();
    EXPECT_EQ(Label("Label72"), "Increasing");
    EXPECT_EQ(Label("Label117"), "Increasing");
    EXPECT_EQ(Label("Label73"), "TL = 5000");
    EXPECT_EQ(Label("Label118"), "LL = 3000");
    EXPECT_EQ(Label("Label79"), "Uniform");
    EXPECT_EQ(Label("Label125"), "Uniform");
    EXPECT_EQ(Label("Label85"), "TL = 200");
    EXPECT_EQ(Label("Label91"), "LL = 100");
}

// Point boxes 5 and 6 hold overhang loads. They keep their letters F and G, gain "(OH)", and move
// up to just below the last span row that has a load. Empty span rows between loaded ones stay, so
// case {1, 3} gives B, blank, D, F, G and one empty row.
TEST_F(RecordLoadsTest, OverhangRowsMoveUpBelowTheLastSpanRow)
{
    Set("OHbutton", true);
    app.analysis.deflection.defl_overhang_total_allow = 0.2f;
    app.loads.uniform_load = 100;
    struct Case {
        std::vector<int> spanRows;  // point rows 1 to 4 with a load
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {{}, {"F = 500  (OH)||2.0", "G = 300  (OH)||3.5", "||", "||", "||", "||"}},
        {{1}, {"B = 100||1.0", "F = 500  (OH)||2.0", "G = 300  (OH)||3.5", "||", "||", "||"}},
        {{1, 3}, {"B = 100||1.0", "||", "D = 100||1.0", "F = 500  (OH)||2.0", "G = 300  (OH)||3.5", "||"}},
        {{1, 2, 3, 4},
         {"B = 100||1.0", "C = 100||1.0", "D = 100||1.0", "E = 100||1.0", "F = 500  (OH)||2.0",
          "G = 300  (OH)||3.5"}},
    };
    for (const Case& c : cases) {
        // Every case rewrites all four span boxes, so no load from the case before carries over.
        for (std::int16_t i = 0; i < 4; ++i) {
            const bool used = std::find(c.spanRows.begin(), c.spanRows.end(), i + 1) != c.spanRows.end();
            Box("PT", used ? "100" : "", i);
            Box("DIS", used ? "1" : "", i);
        }
        Box("PT", "500", 4);
        Box("DIS", "2", 4);
        Box("PT", "300", 5);
        Box("DIS", "3.5", 5);
        app.loads.point_load_total = 1000;
        ShowRecordAgain();
        EXPECT_EQ(Label("Label170"), "(Uniform Ld on Backspan)");
        for (int row = 1; row <= 6; ++row) {
            EXPECT_EQ(PointRow(row), c.rows[static_cast<std::size_t>(row - 1)])
                << "span rows " << c.spanRows.size() << ", row " << row;
        }
    }
}

// Partial box 2 stays in row 2 as "I". Box 4 becomes "K (OH)" and moves up to row 3, the first
// free row, independently of the point rows. Its start shows as "0" and its end as "2.0".
TEST_F(RecordLoadsTest, PartialOverhangRowsMoveIndependently)
{
    Set("OHbutton", true);
    app.analysis.deflection.defl_overhang_total_allow = 0.2f;
    Box("PAR", "150", 1);
    Box("BEGP", "1", 1);
    Box("ENDP", "4", 1);
    Box("PAR", "200", 3);
    Box("LPAR", "50", 3);
    Box("BEGP", "0", 3);
    Box("ENDP", "2", 3);
    app.loads.partial_load_total = 850;
    app.loads.partial_live_load_total = 100;
    ShowRecord();
    EXPECT_EQ(PartialRow(1), "|||");
    EXPECT_EQ(PartialRow(2), "I = 150||1.0|4.0");
    EXPECT_EQ(PartialRow(3), "K = 200  (OH)|50|0|2.0");
    EXPECT_EQ(PartialRow(4), "|||");
    EXPECT_EQ(PartialRow(5), "|||");
}

}  // namespace
}  // namespace kelvorin::testing
