// The web and bearing checks of a steel beam, worked by hand.
//
// Each length is the largest of web yielding N = (R - Y0) / Y1, web
// crippling N = (R - C0) / C1 and k, in kips and inches.
//
// W 12x 30: d 12.34, tw 0.26, tf 0.44, k 0.9375.
//   tw^1.5 tf^0.5 = 0.26 x 0.50990 x 0.66332 = 0.087940
//   tw^3 / (tf d) = 0.017576 / (0.44 x 12.34 = 5.4296) = 0.0032371
//   36 ksi, end:      Y0 = 59.4 x 0.9375 x 0.26 = 14.4788   Y1 = 23.76 x 0.26 = 6.1776
//                     C0 = 204 x 0.087940 = 17.9398       C1 = 612 x 0.0032371 = 1.98109
//   36 ksi, interior: Y0 = 118.8 x 0.9375 x 0.26 = 28.9575 Y1 = 6.1776
//                     C0 = 405 x 0.087940 = 35.6157       C1 = 1215 x 0.0032371 = 3.93304
//   50 ksi, end:      Y0 = 82.5 x 0.9375 x 0.26 = 20.1094  Y1 = 33 x 0.26 = 8.58
//                     C0 = 240 x 0.087940 = 21.1056       C1 = 721 x 0.0032371 = 2.33393
//
// 4 ft span, 50,000 lb at 2 ft, self weight 30 plf:
//   R1 = R2 = 50,000 / 2 + 30 x 4 / 2 = 25,060 lb = 25.06 kips
//   at R1 and R2 (ends): Ny = (25.06 - 14.4788) / 6.1776 = 1.7128
//                        Nc = (25.06 - 17.9398) / 1.98109 = 3.5941  -> 3.594 (crippling)
//   the load, 24 in. from either support (> d/2 = 6.17 in.), interior:
//                        Ny = (50 - 28.9575) / 6.1776 = 3.4063
//                        Nc = (50 - 35.6157) / 3.93304 = 3.6573   -> 3.657 (crippling)
//   at 50 ksi, the ends: Ny = (25.06 - 20.1094) / 8.58 = 0.5770
//                        Nc = (25.06 - 21.1056) / 2.33393 = 1.6943 -> 1.694, shorter
// A light reaction, 5,300 lb: Ny = (5.3 - 14.4788) / 6.1776 < 0 and
//   Nc = (5.3 - 17.9398) / 1.98109 < 0: k, 0.9375.
// Loads of 30,000 lb: at an end Ny = (30 - 14.4788) / 6.1776 = 2.5125,
//   Nc = (30 - 17.9398) / 1.98109 = 6.0877 -> 6.088; inside the span
//   Ny = (30 - 28.9575) / 6.1776 = 0.1688, Nc = (30 - 35.6157) / 3.93304 < 0
//   -> k, 0.9375.
// A 50,000 lb R2 at an end: Nc = (50 - 17.9398) / 1.98109 = 16.183.
//
// T 20x 4x 5/16: d 20, t 0.3125; the table holds 2t = 0.625 as web, t as
// flange, k = 2t = 0.625. End reaction 60 kips, 36 ksi:
//   yielding, both walls (2t):  Y0 = 59.4 x 0.625 x 0.625 = 23.2031
//                               Y1 = 23.76 x 0.625 = 14.85
//                               Ny = (60 - 23.2031) / 14.85 = 2.4779
//   crippling, each wall alone (tw = tf = t): C0 = 204 t^2 = 19.9219,
//     C1 = 612 t^3 / (t x 20) = 2.98828; two walls: C0 = 39.8438,
//     C1 = 5.97656; Nc = (60 - 39.8438) / 5.97656 = 3.3725 -> 3.373.
//   (One web of 2t would give C0 = 204 x 0.625^1.5 x 0.3125^0.5 = 56.348,
//   C1 = 612 x 0.625^3 / (0.3125 x 20) = 23.906, Nc = 0.153: 2.478 from
//   yielding, too short.)
//   50 ksi: Y0 = 82.5 x 0.625 x 0.625 = 32.2266, Y1 = 33 x 0.625 = 20.625,
//     Ny = 1.3466; C0 = 2 x 240 t^2 = 46.875, C1 = 2 x 721 t^2 / 20 =
//     7.04102, Nc = (60 - 46.875) / 7.04102 = 1.8641 -> 1.864.
//
// Flitch plates: the wood bears 405 psi: 4,050 / 405 = 10 in^2,
// 6,075 / 405 = 15 in^2.

#include <gtest/gtest.h>

#include "web_bearing_fixture.h"

namespace kelvorin::testing {
namespace {

using steel::WebBearingEnd;

constexpr double kInch = 0.0005;  // the hand values carry four decimals
constexpr float kK = 0.9375f;     // W 12x 30

TEST_F(WebBearingTest, AFiftyKipLoadOnAShortSpanCripplesTheWebAtTheEndsAndUnderTheLoad)
{
    Shape("WFbutton", "W 12x 30");
    Geometry(4);
    Reactions(25060, 25060);
    PointLoad(0, "50000", "2");
    StaleOutputs(9);
    EXPECT_EQ(Compute(), WebBearingEnd::Completed);
    EXPECT_NEAR(app.steel.bearing_r1, 3.5941, kInch);
    EXPECT_NEAR(app.steel.bearing_r2, 3.5941, kInch);
    EXPECT_NEAR(app.steel.point_load_bearings[0], 3.6573, kInch);
    for (std::size_t j = 1; j < 6; ++j) EXPECT_EQ(app.steel.point_load_bearings[j], 0.0f) << "load " << j;
}

TEST_F(WebBearingTest, ALightReactionNeedsKAndFiftyKsiShortensTheBearing)
{
    Shape("WFbutton", "W 12x 30");
    Geometry(4);
    Reactions(5300, 25060);
    EXPECT_EQ(Compute(), WebBearingEnd::Completed);
    EXPECT_EQ(app.steel.bearing_r1, kK);
    EXPECT_NEAR(app.steel.bearing_r2, 3.5941, kInch);

    Tick("ksi50", true);
    EXPECT_EQ(Compute(), WebBearingEnd::Completed);
    EXPECT_EQ(app.steel.bearing_r1, kK);
    EXPECT_NEAR(app.steel.bearing_r2, 1.6943, kInch);
}

TEST_F(WebBearingTest, ALoadWithinHalfTheDepthOfASupportIsAnEndLoad)
{
    // 4 ft span, d / 2 = 6.17 in.: R1 end up to 6.17 in., R2 end from
    // 48 - 6.17 = 41.83 in.
    Shape("WFbutton", "W 12x 30");
    Geometry(4);
    Reactions(25060, 25060);
    PointLoad(0, "30000", "0.25");  // 3 in.: end
    PointLoad(1, "30000", "0.5");   // 6 in.: end
    PointLoad(2, "30000", "0.52");  // 6.24 in.: interior
    PointLoad(3, "30000", "2");     // 24 in.: interior
    PointLoad(4, "30000", "3.48");  // 41.76 in.: interior
    PointLoad(5, "30000", "3.75");  // 45 in. (L - 0.25 ft): end
    EXPECT_EQ(Compute(), WebBearingEnd::Completed);
    const float end = 6.0877f;
    const std::array<float, 6> expected{end, end, kK, kK, kK, end};
    for (std::size_t j = 0; j < 6; ++j) EXPECT_NEAR(app.steel.point_load_bearings[j], expected[j], kInch) << j;
}

TEST_F(WebBearingTest, ANoughtOrEmptyLoadNeedsNoBearing)
{
    // The point load boxes refuse a negative load.
    Shape("WFbutton", "W 12x 30");
    Geometry(4);
    Reactions(25060, 25060);
    PointLoad(0, "0", "2");
    PointLoad(1, "", "2");
    StaleOutputs(9);
    EXPECT_EQ(Compute(), WebBearingEnd::Completed);
    for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(app.steel.point_load_bearings[j], 0.0f) << j;
}

TEST_F(WebBearingTest, WithAnOverhangR2IsInteriorAndATipLoadIsAnEndLoad)
{
    // Span 10 ft, overhang 3 ft. R1 25,060 lb at the end: 3.5941. R2
    // 50,000 lb inside the beam: 3.6573 (at an end it would be 16.183).
    // Loads 3 (span) and 4, 5 (overhang, ft from R2) of 30,000 lb:
    //   3 at 9.9 ft: 118.8 in. >= 120 - 6.17: end, 6.0877;
    //   4 at 2.9 ft: 34.8 in. >= 36 - 6.17 = 29.83 from R2: the tip, 6.0877
    //     (read as a span load, 34.8 in. from R1, it would be interior);
    //   5 at 0.3 ft: 3.6 in. < 29.83: interior, k (as a span load, within
    //     d/2 of R1, it would be an end load).
    Choose("OHbutton");
    Shape("WFbutton", "W 12x 30");
    Geometry(10, 3);
    Reactions(25060, 50000);
    PointLoad(3, "30000", "9.9");
    PointLoad(4, "30000", "2.9");
    PointLoad(5, "30000", "0.3");
    EXPECT_EQ(Compute(), WebBearingEnd::Completed);
    EXPECT_NEAR(app.steel.bearing_r1, 3.5941, kInch);
    EXPECT_NEAR(app.steel.bearing_r2, 3.6573, kInch);
    EXPECT_NEAR(app.steel.point_load_bearings[3], 6.0877, kInch);
    EXPECT_NEAR(app.steel.point_load_bearings[4], 6.0877, kInch);
    EXPECT_EQ(app.steel.point_load_bearings[5], kK);
}

TEST_F(WebBearingTest, ATubeCripplesWallByWall)
{
    Shape("TUbutton", "T 20x 4x 5/16");
    Geometry(10);
    Reactions(60000, 60000);
    EXPECT_EQ(Compute(), WebBearingEnd::Completed);
    EXPECT_NEAR(app.steel.bearing_r1, 3.3725, kInch);
    EXPECT_NEAR(app.steel.bearing_r2, 3.3725, kInch);

    // The tube's own 46 ksi plays no part: 50 ksi coefficients only with
    // the option.
    Tick("ksi50", true);
    EXPECT_EQ(Compute(), WebBearingEnd::Completed);
    EXPECT_NEAR(app.steel.bearing_r1, 1.8641, kInch);
}

class FlitchBearingTest : public WebBearingTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FlitchBearingTest, TheWoodBearsTheReactionAt405PsiAndThePointLoadsAreLeft)
{
    Shape(GetParam(), "");
    Reactions(4050, 6075);
    PointLoad(0, "50000", "2");
    StaleOutputs(9);
    EXPECT_EQ(Compute(), WebBearingEnd::Completed);
    EXPECT_FLOAT_EQ(app.steel.bearing_r1, 10.0f);
    EXPECT_FLOAT_EQ(app.steel.bearing_r2, 15.0f);
    for (float bearing : app.steel.point_load_bearings) EXPECT_EQ(bearing, 9.0f);
    EXPECT_TRUE(platform.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Plates, FlitchBearingTest, ::testing::Values("PLbutton", "DblPLbutton"),
                         [](const auto& info) { return std::string(info.param) == "PLbutton" ? "Single" : "Double"; });

// A shape the check cannot work is never reported as bearing: the message,
// and every output 0 rather than the last shape's.
struct FaultCase {
    const char* name;
    const char* option;
    const char* choice;
    WebBearingEnd end;
};

class WebBearingFaultTest : public WebBearingTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WebBearingFaultTest, ShowsTheErrorAndLeavesNoBearing)
{
    Shape(GetParam().option, GetParam().choice);
    Geometry(4);
    Reactions(25060, 25060);
    PointLoad(0, "50000", "2");
    StaleOutputs(9);
    ExpectWebCalcError();
    EXPECT_EQ(Compute(), GetParam().end);
    EXPECT_EQ(LastMessage().prompt, "Error at web calc");
    EXPECT_EQ(LastMessage().buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(app.steel.bearing_r1, 0.0f);
    EXPECT_EQ(app.steel.bearing_r2, 0.0f);
    for (float bearing : app.steel.point_load_bearings) EXPECT_EQ(bearing, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Faults, WebBearingFaultTest,
                         ::testing::Values(FaultCase{"NoSuchShape", "WFbutton", "W 12x 31", WebBearingEnd::NoShape},
                                           FaultCase{"Empty", "WFbutton", "", WebBearingEnd::NoShape},
                                           FaultCase{"TrailingBlank", "WFbutton", "W 12x 30 ", WebBearingEnd::NoShape},
                                           FaultCase{"OtherFamily", "TUbutton", "W 12x 30", WebBearingEnd::NoShape},
                                           FaultCase{"TubePlaceholder", "TUbutton", "xx", WebBearingEnd::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvorin::testing
