// The preliminary depths "OK Calc" puts on the SCL breadth buttons, from
// bending alone: the required section S = 12 M / (Fb CD Cr), and for each
// breadth b the first depth of the buttons' series whose rectangle reaches
// it, b d^2 / 6 >= S, that is the first bound above q = sqrt(6 S / b).
//
// Product 0, M 4,000 ft-lb, Fb 2800 psi, CD 1.00, Cr 1.0:
//   S = 4000 x 12 / 2800 = 17.1429 in.^3, 6 S = 102.857 in.^3.
//   "2-5/8x"     b 2.625: q = sqrt(102.857 / 2.625) = sqrt(39.184) = 6.260
//                -> past 5.5; 7.25 is above     -> "7-1/4"
//                   (S of 2.625 x 7.25 = 23.00 >= 17.14; of x 5.5 only 13.23)
//   "(2) 1-3/4x" b 3.5:   q = sqrt(29.388) = 5.421 -> "5-1/2" (S 17.65)
//   "(3) 1-3/4x" b 5.25:  q = sqrt(19.592) = 4.426 -> "5-1/2" (S 26.47)
//   "(4) 1-3/4x" b 7.0:   q = sqrt(14.694) = 3.833 -> "5-1/2" (S 35.29)
//   "1-3/4x"     b 1.75:  q = sqrt(58.776) = 7.667 -> past 7.25; 9.25 is
//                above -> "9-1/4" (S of x 9.25 = 24.96; of x 7.25 only 15.33)
// The beam: simple span 16 ft, 125 plf, so M = 125 x 16^2 / 8 = 4,000 ft-lb.
//
// The bounds: every button reads "1-1/2x" (b 1.5) and Fb is 2400, so
// F = 3600 and q^2 = 72 M / 3600 = M / 50: M = 50 q^2 puts q exactly where a
// case wants it (q 5.5: M 1,512.5; q 14: M 9,800; and so on).

#include <gtest/gtest.h>

#include <cmath>

#include "custom/custom_form_fixture.h"
#include "files/scl_files_saved.h"
#include "scl/scl_beam_check.h"

namespace kelvorin::testing {
namespace {

constexpr std::int16_t kVersaLam2800 = 0;
constexpr std::int16_t kCustomScl1 = 23;
const std::string kError = "Error in LVLtest";

class PreliminaryDepthTest : public CustomFormTest {
protected:
    void SetUp() override
    {
        SaveSclValuesFiles(app);  // not a first start
        CustomFormTest::SetUp();
        Box("Dur", "1.00");
    }

    void Product(std::int16_t product)
    {
        Scl(product);
        platform.ForgetShown();
    }
    void Labels(const std::array<std::string, 5>& labels)
    {
        Run([&] {
            for (std::int16_t i = 0; i < 5; ++i) Ctl2("LVLab", i).SetCaption(labels[i]);
        });
    }
    void Moment(float moment) { app.analysis.design_moment = moment; }
    wood::CheckEnd Preliminary()
    {
        wood::CheckOutcome outcome;
        Run([&] { outcome = scl::LVLtest(app); });
        return outcome.end;
    }
    std::array<std::string, 5> Captions()
    {
        std::array<std::string, 5> captions;
        for (std::int16_t i = 0; i < 5; ++i) captions[i] = Caption2("LVLbut", i);
        return captions;
    }
    std::array<std::string, 5> Every(const std::string& text) { return {text, text, text, text, text}; }
};

TEST_F(PreliminaryDepthTest, VersaLam2800FromTheDesignMomentAlone)
{
    Product(kVersaLam2800);
    ASSERT_EQ(Caption2("LVLab", 0), "2-5/8x");
    ASSERT_EQ(Caption2("LVLab", 4), "1-3/4x");
    Values("2800", "285", "750", "2.0");
    Moment(4000);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Completed);
    EXPECT_EQ(Captions(), (std::array<std::string, 5>{"7-1/4", "5-1/2", "5-1/2", "5-1/2", "9-1/4"}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(app.design_values.fb, 2800.0f);
    EXPECT_EQ(app.adjustment_factors.cd, 1.0f);
    EXPECT_EQ(app.adjustment_factors.cr, 1.0f);
}

// Repetitive use: Cr 1.04, so every q is smaller by sqrt(1.04). With q 5.5
// without it (M 1,512.5), q = 5.5 / 1.0198 = 5.393 with it: "5-1/2"
// instead of "7-1/4". The duration box is read as it stands.
TEST_F(PreliminaryDepthTest, TheFactorsAreWrittenFromTheFormsAsTheyStand)
{
    Product(kVersaLam2800);
    Values("2400");
    Labels(Every("1-1/2x"));
    Moment(1512.5f);
    Tick("Rep", true);
    app.adjustment_factors.cd = 0.9f;  // read, never kept
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Completed);
    EXPECT_EQ(Captions(), Every("5-1/2"));
    EXPECT_EQ(app.design_values.fb, 2400.0f);
    EXPECT_EQ(app.adjustment_factors.cd, 1.0f);
    EXPECT_EQ(app.adjustment_factors.cr, 1.04f);
    Tick("Rep", false);
    Box("Dur", "1.15");
    // q = 5.5 / sqrt(1.15) = 5.129 -> "5-1/2"; the factors follow the boxes.
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Completed);
    EXPECT_EQ(Captions(), Every("5-1/2"));
    EXPECT_EQ(app.adjustment_factors.cd, 1.15f);
    EXPECT_EQ(app.adjustment_factors.cr, 1.0f);
}

struct BoundCase {
    const char* name;
    std::int16_t product;
    float moment;  // ft-lb, 50 q^2
    const char* caption;
};

const BoundCase kBoundCases[] = {
    {"NoMomentGivesNone", 0, 0.0f, ""},
    {"BelowOneAndAHalfGivesNone", 0, 98.0f, ""},          // q 1.4
    {"OneAndAHalfTakesTheFirstDepth", 0, 112.5f, "5-1/2"},  // q 1.5
    {"OneAndAHalfTakesTheFirstDepthOfProduct18", 18, 112.5f, "3-1/2"},
    {"EqualToABoundGoesOn", 0, 1512.5f, "7-1/4"},  // q 5.5
    {"EqualToFourteenGoesOn", 0, 9800.0f, "16"},   // q 14
    {"JustBelowABoundTakesIt", 0, 1500.0f, "5-1/2"},  // q 5.477
    {"Product13BeyondEighteen", 13, 18050.0f, "18"},  // q 19
    {"Product13AtItsLastBound", 13, 20000.0f, ""},    // q 20
    {"Product10BeyondElevenAQuarter", 10, 8450.0f, "11-1/4"},  // q 13
    {"Product10AtItsLastBound", 10, 9800.0f, ""},              // q 14
    {"Product22BeyondThirty", 22, 54450.0f, "30"},             // q 33
    {"Product22AtItsLastBound", 22, 57800.0f, ""},             // q 34
    {"OtherProductsBeyondTwentyFour", 0, 31250.0f, "24"},      // q 25
    {"OtherProductsAtTheirLastBound", 0, 33800.0f, ""},        // q 26
    {"Product25JustBelowTwentyFour", 25, 28560.5f, "24"},      // q 23.9
    {"Product25AtTwentyFour", 25, 28800.0f, ""},               // q 24
    {"Product16BeyondTwentyTwo", 16, 31250.0f, "24"},          // q 25
    {"Product18BeyondSixteen", 18, 22050.0f, "18"},            // q 21
    {"Product11BeyondFourteen", 11, 18050.0f, "16"},           // q 19
    {"CustomProductsTakeTheOtherSeries", 23, 1512.5f, "7-1/4"},  // q 5.5
};

class BoundTest : public PreliminaryDepthTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(BoundTest, EveryButtonTakesTheDepthOfItsBound)
{
    const BoundCase& c = GetParam();
    Product(c.product);
    Values("2400");
    Labels(Every("1-1/2x"));
    Moment(c.moment);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Completed);
    EXPECT_EQ(Captions(), Every(c.caption));
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Series, BoundTest, ::testing::ValuesIn(kBoundCases),
                         [](const ::testing::TestParamInfo<BoundCase>& info) { return info.param.name; });

// A label the buttons' table does not hold counts as 0.00001 in.:
// M 1,000, Fb 2600: q = sqrt(72,000 / 0.026) = 1664 in., beyond every bound
// (3.5 in.: q = sqrt(72,000 / 9,100) = 2.81 -> "5-1/2").
// M 0.05, Fb 2800: q = sqrt(3.6 / 0.028) = 11.34 -> "11-7/8", where
// "1-3/4x" needs q = sqrt(3.6 / 4900) = 0.027 and gets none; a breadth of 0
// would have failed instead.
TEST_F(PreliminaryDepthTest, AnUnknownLabelCountsAsATinyBreadth)
{
    Product(kVersaLam2800);
    Values("2600");
    Labels({"", "9x", "1-3/4X", "1-3/4x ", "(2) 1-3/4x"});
    Moment(1000);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Completed);
    EXPECT_EQ(Captions(), (std::array<std::string, 5>{"", "", "", "", "5-1/2"}));  // q 2.81 for 3.5 in.
    Values("2800");
    Labels({"", "9x", "1-3/4x", "3-1/2x", "7x"});
    Moment(0.05f);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Completed);
    EXPECT_EQ(Captions(), (std::array<std::string, 5>{"11-7/8", "11-7/8", "", "", ""}));
    EXPECT_TRUE(Messages().empty());
}

// The texts that share a breadth give the same depth: q = sqrt(72 M / (2400 b)).
// M 4,000: b 3.5 q 5.855 "7-1/4"; b 5.25 q 4.781 "5-1/2"; b 7 q 4.140
// "5-1/2"; b 2.5 q 6.928 "7-1/4"; with M 8,000 b 5.25 q 6.761 "7-1/4".
TEST_F(PreliminaryDepthTest, EqualBreadthsOfDifferentTexts)
{
    Product(kVersaLam2800);
    Values("2400");
    Moment(4000);
    Labels({"(2) 1-3/4x", "(3) 1-3/4x", "(4) 1-3/4x", "(2) 1-1/4x", "4-3/8x"});
    Preliminary();
    const auto first = Captions();
    Labels({"3-1/2x", "5-1/4x", "7x", "2-1/2x", "8-5/8x"});
    Preliminary();
    EXPECT_EQ(first, (std::array<std::string, 5>{"7-1/4", "5-1/2", "5-1/2", "7-1/4", "5-1/2"}));
    // 4-3/8x: q 5.237 -> "5-1/2"; 8-5/8x: q 3.730 -> "5-1/2".
    EXPECT_EQ(Captions(), first);
}

// Fb 0 (an empty box) leaves no capacity: each button fails once and
// shows none; a custom product's depth box fails a sixth time and reads "0".
TEST_F(PreliminaryDepthTest, AButtonWithoutCapacityFailsOnceEach)
{
    Product(kVersaLam2800);
    Run([&] { Ctl2("LVLbut", 2).SetCaption("16"); });
    Values("");
    Moment(4000);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>(5, kError));
    EXPECT_EQ(LastMessage().title, "Kelvorin");
    EXPECT_EQ(LastMessage().icon, platform::MsgIcon::None);
    EXPECT_EQ(Captions(), Every(""));

    Product(kCustomScl1);
    Values("");
    Moment(4000);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>(6, kError));
    EXPECT_EQ(Text2("Text7"), "0");
}

TEST_F(PreliminaryDepthTest, ANegativeMomentOrDurationFailsEachButton)
{
    Product(kVersaLam2800);
    Values("2800");
    Moment(-4000);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>(5, kError));
    platform.ForgetShown();
    Moment(4000);
    Box("Dur", "-1");
    platform.ForgetShown();  // the box's own question
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>(5, kError));
    EXPECT_EQ(Captions(), Every(""));
}

// Fb 2e38: F = 2e38 x b overflows a Single for b 1.75 and above, not for
// 1.25 (2.5e38); only the overflowing buttons fail, once each, and nothing
// that is not finite is kept. A box beyond a Single keeps the old Fb.
TEST_F(PreliminaryDepthTest, ACapacityBeyondASingleFailsOnlyItsButton)
{
    Product(kVersaLam2800);
    Values("2e38");
    Labels({"1-1/4x", "1-3/4x", "1-1/4x", "7x", "1-1/4x"});
    Moment(4000);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>(2, kError));
    EXPECT_EQ(Captions(), Every(""));  // q is tiny where F holds
    EXPECT_EQ(app.design_values.fb, 2e38f);
    platform.ForgetShown();
    Values("1e39");
    Labels(Every("1-1/4x"));
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Failed);
    EXPECT_EQ(Messages(), std::vector<std::string>(1, kError));
    EXPECT_EQ(app.design_values.fb, 2e38f);
}

// "Custom SCL #1", Fb 2400, M 11,666.67: for 3.5 in. q = sqrt(72 M / 8400)
// = 10.00, so the depth box's series gives "11-1/4" while a button of the
// same breadth, on the other series, shows "11-7/8".
TEST_F(PreliminaryDepthTest, TheCustomProductsDepthBoxHasItsOwnSeries)
{
    Product(kCustomScl1);
    Values("2400");
    Labels({"(2) 1-3/4x", "3-1/2x", "", "", ""});
    Moment(11666.67f);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Completed);
    EXPECT_EQ(Text2("Text7"), "11-1/4");
    EXPECT_EQ(Caption2("LVLbut", 0), "11-7/8");
    EXPECT_EQ(Caption2("LVLbut", 1), "11-7/8");
    Moment(0);
    EXPECT_EQ(Preliminary(), wood::CheckEnd::Completed);
    EXPECT_EQ(Text2("Text7"), "0");
    EXPECT_TRUE(Messages().empty());
}

// Another product leaves the depth box alone.
TEST_F(PreliminaryDepthTest, OnlyTheCustomProductsWriteTheDepthBox)
{
    Product(kVersaLam2800);
    Set2("Text7", "14");
    Values("2800");
    Moment(4000);
    Preliminary();
    EXPECT_EQ(Text2("Text7"), "14");
}

}  // namespace
}  // namespace kelvorin::testing
