// The member loads step over the application: span, loads and overhang
// read from the criteria form, and the section, self weight, reactions
// and moments written to the shared state.

#include <gtest/gtest.h>

#include "statics/criteria_fixture.h"
#include "wood/self_weight_app.h"

namespace kelvorin::testing {
namespace {

class MemberLoadsTest : public CriteriaTest {
protected:
    void SetUp() override
    {
        // 2 x 5 in. at 1 plf per square inch: 10 plf of self weight.
        app.member_section.breadth = 2;
        app.member_section.depth = 5;
        app.loads.self_weight_factor = 1;
        app.loads.slope_factor = 1;
        app.analysis.r1_total = 1000;
        app.analysis.r2_total = 2000;
        app.analysis.max_moment = 5000;
        app.analysis.max_moment_at = 4;
        app.analysis.overhang_moment = 300;
        app.loads.total_load = 3000;
    }
};

TEST_F(MemberLoadsTest, OverhangEndsAtItsFarthestLoad)
{
    // Overhang loads at 4 and 2 ft and a partial load ending at 3 ft:
    // a = 4. With L = 10 and w = 10: R1 + (100 - 16) x 10 / 20 = 42,
    // R2 + 196 x 10 / 20 = 98, overhang moment 300 + 10 x 4 x 2 = 380,
    // span moment 5000 + 42 x 4 - 10 x 16 / 2 = 5088.
    ChooseSpanType(statics::SpanType::Overhang);
    SetBox("Span", "10");
    SetBox("UNIF", "100");
    SetBox("LUNIF", "60");
    SetBox("DIS", 4, "4");
    SetBox("DIS", 5, "2");
    SetBox("ENDP", 3, "3");
    wood::ApplyMemberLoads(app, false);
    EXPECT_FLOAT_EQ(app.geometry.overhang_length, 4);
    EXPECT_FLOAT_EQ(app.geometry.span_length, 10);
    EXPECT_FLOAT_EQ(app.loads.uniform_load, 100);
    EXPECT_FLOAT_EQ(app.loads.uniform_live_load, 60);
    EXPECT_FLOAT_EQ(app.loads.point_load_distances[4], 4);
    EXPECT_FLOAT_EQ(app.loads.partial_load_ends[3], 3);
    EXPECT_NEAR(app.member_section.s, 50.0 / 6, 1e-5);
    EXPECT_FLOAT_EQ(app.member_section.a, 10);
    EXPECT_NEAR(app.member_section.i, 250.0 / 12, 1e-5);
    EXPECT_FLOAT_EQ(app.member_section.self_weight, 10);
    EXPECT_FLOAT_EQ(app.loads.self_weight_total, 140);
    EXPECT_FLOAT_EQ(app.analysis.r1, 1042);
    EXPECT_FLOAT_EQ(app.analysis.r2, 2098);
    EXPECT_FLOAT_EQ(app.analysis.overhang_design_moment, 380);
    EXPECT_FLOAT_EQ(app.analysis.m, 5088);
    EXPECT_FLOAT_EQ(app.loads.total_load_with_self_weight, 3140);
}

TEST_F(MemberLoadsTest, WithoutTheOverhangOptionTheOverhangIsZero)
{
    ChooseSpanType(statics::SpanType::Simple);
    SetBox("Span", "12");
    SetBox("DIS", 4, "4");
    app.analysis.design_moment = 6000;
    wood::ApplyMemberLoads(app, false);
    EXPECT_FLOAT_EQ(app.geometry.overhang_length, 0);
    EXPECT_FLOAT_EQ(app.analysis.m, 6000 + 10 * 144 / 8.0f);
}

TEST_F(MemberLoadsTest, RoundMemberUsesItsDiameter)
{
    // 12 in. round at 0.243: w = 144 x 0.243 x 0.7854 = 27.4827.
    ChooseSpanType(statics::SpanType::Simple);
    SetBox("Span", "12");
    app.member_section.breadth = 12;
    app.member_section.depth = 12;
    app.loads.self_weight_factor = 0.243f;
    wood::ApplyMemberLoads(app, true);
    EXPECT_NEAR(app.member_section.s, 169.6457, 1e-4);
    EXPECT_NEAR(app.member_section.a, 113.0976, 1e-4);
    EXPECT_NEAR(app.member_section.self_weight, 27.4827, 1e-4);
}

TEST_F(MemberLoadsTest, NeglectedSelfWeightLeavesTheAppliedReactions)
{
    ChooseSpanType(statics::SpanType::Simple);
    SetBox("Span", "12");
    app.loads.no_self_weight_flag = -1;
    wood::ApplyMemberLoads(app, false);
    EXPECT_FLOAT_EQ(app.member_section.self_weight, 0);
    EXPECT_FLOAT_EQ(app.analysis.r1, 1000);
    EXPECT_FLOAT_EQ(app.analysis.r2, 2000);
    EXPECT_FLOAT_EQ(app.loads.self_weight_total, 0);
}

}  // namespace
}  // namespace kelvorin::testing
