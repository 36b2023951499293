// Steel reactions with the self weight of the shape under test.

#include <gtest/gtest.h>

#include "criteria_fixture.h"
#include "statics/total_reactions.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using statics::SpanType;
using statics::TotalReactionInput;

// Expected R1 and R2 for the fixed input built in the loop below; only the span type and self
// weight vary.
struct TotalCase {
    const char* what;
    SpanType type;
    float self_weight;
    double r1, r2;
};

// Worked overhang case with ws 20, L 20, a 5: (400 - 25) x 20 / 40 = 187.5 added to R1 and 25^2 x
// 20 / 40 = 312.5 added to R2.
TEST(TotalReactions, SelfWeightAddedByTheSpanType)
{
    // 20 ft, applied R1 1000 and R2 1500, a 5 ft overhang that only the
    // overhanging beam takes; hips: 30 plf on top of W = 900 lb.
    const TotalCase cases[] = {
        {"simple: ws L / 2 each, no overhang term", SpanType::Simple, 20, 1000 + 200, 1500 + 200},
        {"overhang: (L^2 - a^2) ws / 2L and (L + a)^2 ws / 2L", SpanType::Overhang, 20, 1000 + 187.5, 1500 + 312.5},
        {"two spans: 0.375 and 1.25 ws L", SpanType::TwoSpans, 20, 1000 + 150, 1500 + 500},
        {"three spans: 0.4 and 1.1 ws L", SpanType::ThreeSpans, 20, 1000 + 160, 1500 + 440},
        {"hips: u L / 2 + W / 3 + ws L / 2", SpanType::HipsAndValleys, 20, 300 + 300 + 200, 300 + 600 + 200},
        {"simple, no self weight", SpanType::Simple, 0, 1000, 1500},
        {"overhang, no self weight", SpanType::Overhang, 0, 1000, 1500},
        {"hips, no self weight: rebuilt all the same", SpanType::HipsAndValleys, 0, 600, 900},
    };
    for (const TotalCase& c : cases) {
        // Positional fields: span type, self weight, span 20, overhang 5, applied R1 1000 and R2
        // 1500, W 900 and hips uniform 30. The hips rows expect no 1000 or 1500 term.
        const TotalReactionInput input{c.type, c.self_weight, 20, 5, 1000, 1500, 900, 30};
        EXPECT_FLOAT_EQ(statics::TotalR1(input), c.r1) << c.what;
        EXPECT_FLOAT_EQ(statics::TotalR2(input), c.r2) << c.what;
    }
}

// The second argument of TReac acts as the self weight: 20 reproduces the hips row of the table
// above, 300 + 300 + 200 = 800.
TEST_F(CriteriaTest, TReacReadsTheSharedStateAndTheHipsUniformBox)
{
    ChooseSpanType(SpanType::HipsAndValleys);
    SetBox("IncUnifTL", "30");
    app.geometry.span_length = 20;
    app.loads.increasing_load_w = 900;
    EXPECT_TRUE(statics::TReac(app, 20));
    EXPECT_FLOAT_EQ(app.analysis.r1, 800);
    EXPECT_FLOAT_EQ(app.analysis.r2, 1100);

    // The overhang reads the applied reactions from r1_total and r2_total: 1000 + 187.5 and 1500 +
    // 312.5.
    ChooseSpanType(SpanType::Overhang);
    app.geometry.overhang_length = 5;
    app.analysis.r1_total = 1000;
    app.analysis.r2_total = 1500;
    EXPECT_TRUE(statics::TReac(app, 20));
    EXPECT_FLOAT_EQ(app.analysis.r1, 1187.5);
    EXPECT_FLOAT_EQ(app.analysis.r2, 1812.5);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(CriteriaTest, TReacFaultShowsItsMessageZeroesThatReactionAndGoesOn)
{
    // Seeded with 77 so that zeroing R1 and recomputing R2 can both be seen.
    app.analysis.r1 = app.analysis.r2 = 77;
    app.geometry.span_length = 20;
    app.analysis.r1_total = 3.4e38f;  // plus 1e38 lb of self weight is no Single
    app.analysis.r2_total = 1500;
    platform.ExpectMessage({MsgAnswer::Ok, "Error at TReac sub procedure", "Kelvorin", platform::MsgIcon::None,
                            platform::MsgButtons::Ok});
    // A self weight of 1e37 over 20 ft adds 1e38 to each reaction; 3.4e38 + 1e38 exceeds a float,
    // so R1 faults and becomes 0, while R2 still comes out as 1500 + 1e38.
    EXPECT_FALSE(statics::TReac(app, 1e37f));
    EXPECT_EQ(app.analysis.r1, 0);
    EXPECT_FLOAT_EQ(app.analysis.r2, 1e38f);

    // An overhang over no span fails both.
    ChooseSpanType(SpanType::Overhang);
    app.geometry.span_length = 0;
    // A zero span divides in both overhang terms, so two messages are answered; with the earlier
    // one, three are shown in all.
    platform.QueueAnswer(MsgAnswer::Ok);
    platform.QueueAnswer(MsgAnswer::Ok);
    EXPECT_FALSE(statics::TReac(app, 20));
    EXPECT_EQ(app.analysis.r1, 0);
    EXPECT_EQ(app.analysis.r2, 0);
    EXPECT_EQ(platform.messages().size(), 3u);
}

}  // namespace
}  // namespace kelvorin::testing
