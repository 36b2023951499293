// The bearings that the test report's fill works out for a steel beam, as
// the data record shows them: W 12x 30 on a 4 ft span with 50,000 lb at
// 2 ft, R1 = R2 = 25,060 lb: 3.5941 in. at each reaction and 3.6573 in.
// under the load (worked in web_bearing_test.cpp), shown to one decimal.

#include <gtest/gtest.h>

#include "records/record_fixture.h"
#include "report/report_fill.h"
#include "steel/shape_table.h"

namespace kelvorin::testing {
namespace {

class WebBearingRecordTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        app.session.steel_beam_flag = -1;
        app.geometry.span_length = 4;
        app.analysis.r1 = 25060;
        app.analysis.r2 = 25060;
        Box("PT", "50000", 0);
        Box("DIS", "2", 0);
    }
    void Reported(std::string_view option, const std::string& shape)
    {
        Set(option, true);
        Run([&] {
            steel::ChooseAndFillFamily(app);
            Form("Form22").Ctl("StlChoice").SetText(shape);
            report::LoadForm5(app);
        });
    }
};

TEST_F(WebBearingRecordTest, AWideFlangeShowsItsBearingLengths)
{
    Reported("WFbutton", "W 12x 30");
    ShowRecord();
    EXPECT_EQ(Label("Label60"), "Min Bearing Length");
    EXPECT_EQ(Label("Label71"), "R1= 3.6 in.");
    EXPECT_EQ(Label("Label133"), "R2= 3.6 in.");
    EXPECT_EQ(Label("Label34"), "      B = 3.7");
    EXPECT_TRUE(Visible("Label34"));
    EXPECT_EQ(Label("Label176"),
              "At Point Loads: Provide these minimum bearing lengths in inches or provide web stiffeners.");
}

TEST_F(WebBearingRecordTest, AFlitchPlateShowsItsWoodBearingArea)
{
    // 25,060 / 405 = 61.877 in^2.
    Reported("PLbutton", "PL 3x 1/4");
    ShowRecord();
    EXPECT_EQ(Label("Label60"), "Wood Bearing Area");
    EXPECT_EQ(Label("Label71"), "R1= 61.9 in\u00b2");
    EXPECT_EQ(Label("Label133"), "R2= 61.9 in\u00b2");
    // A plate's point loads have no bearing length.
    EXPECT_EQ(Label("Label34"), "");
    EXPECT_FALSE(Visible("Label176"));
}

}  // namespace
}  // namespace kelvorin::testing
