// The stability routines over the application: inputs from the criteria
// form as typed, the next smaller depth, and the messages on screen.

#include <gtest/gtest.h>

#include "criteria/material_group.h"
#include "statics/criteria_fixture.h"
#include "wood/beam_stability_app.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;
using state::Nds;

// Every test here starts from one 2x12 (1.5 x 11.25 in.) on a 16 ft span under NDS 2018, with E'
// 1.6 and Fb* 1000 set directly, so the stability routines run without the earlier factor steps.
class StabilityAppTest : public CriteriaTest {
protected:
    void SetUp() override
    {
        app.nds.SetFlag(Nds::E2018, -1);
        app.member_section.breadth = 1.5f;
        app.member_section.depth = 11.25f;
        app.member_section.size_class = "2x";
        app.design_values.e_prime = 1.6f;
        app.stability.fb_star = 1000;
        app.geometry.span_length = 16;
    }
};

TEST_F(StabilityAppTest, ReadsTheBoxesAsTyped)
{
    ChooseSpanType(statics::SpanType::Overhang);
    SetBox("UBLtext", "8");
    SetBox("CantUBLtext", "3");
    SetBox("UNIF", "100");
    SetBox("PT", 4, "500");
    SetBox("DIS", 4, "3");
    // The point distances are kept as typed, so "3" and "3.0" stay two different texts even though
    // they are equal as numbers.
    SetBox("DIS", 5, "3.0");
    SetBox("PAR", 3, "40");
    SetBox("ENDP", 4, "2.5");
    app.design_values.msr_lumber_flag = -1;
    // MSR describes the custom values: read in their group only.
    EXPECT_FALSE(wood::ReadStabilityInput(app).msr_lumber);
    Ensure(forms::ControlKind::Option, "group", criteria::kCustomValuesGroup).SetValue(true);
    const wood::StabilityInput in = wood::ReadStabilityInput(app);
    EXPECT_EQ(in.span_unbraced, 8);
    EXPECT_EQ(in.overhang_unbraced, 3);
    EXPECT_TRUE(in.overhanging);
    EXPECT_EQ(in.loads.uniform, 100);
    EXPECT_EQ(in.loads.points[4], 500);
    EXPECT_EQ(in.loads.partials[3], 40);
    EXPECT_EQ(in.loads.point_at4_text, "3");
    EXPECT_EQ(in.loads.point_at5_text, "3.0");
    EXPECT_EQ(in.loads.partial_end4_text, "2.5");
    // The end position of a partial load is kept both as its typed text and as the number parsed
    // from it.
    EXPECT_EQ(in.loads.partial_end4, 2.5);
    EXPECT_TRUE(in.msr_lumber);
    EXPECT_FALSE(in.mel_lumber);
    EXPECT_EQ(in.edition, Nds::E2018);
    EXPECT_FLOAT_EQ(in.depth, 11.25f);
}

TEST_F(StabilityAppTest, MemberAndSmallerDepth)
{
    // The worked example: CL 0.6696; its 2x10 (9.25 in.) below.
    SetBox("UBLtext", "8");
    SetBox("UNIF", "100");
    wood::ComputeBeamStability(app);
    EXPECT_NEAR(app.stability.cl, 0.6696, 5e-5);

    app.size_search.next_smaller_depth = 9.25f;
    // The expected result comes from the plain routine run on the same input with only the depth
    // swapped, so the smaller-depth routine must match it exactly.
    wood::StabilityInput smaller = wood::ReadStabilityInput(app);
    smaller.depth = 9.25f;
    state::StabilityState expected;
    wood::ComputeBeamStability(smaller, expected);
    wood::ComputeSmallerBeamStability(app);
    EXPECT_FLOAT_EQ(app.stability.cl_next_smaller, expected.cl);
    // Working out the smaller depth must leave the member's own CL as it was.
    EXPECT_NEAR(app.stability.cl, 0.6696, 5e-5);
}

TEST_F(StabilityAppTest, FaultMessagesShowInOrder)
{
    // An unbraced length of 1E-50 ft makes Rb come out as zero, which shows two messages in this
    // order and ends the run as Failed.
    SetBox("UBLtext", "1E-50");
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Error at Stability Calc: Rb = zero", "Kelvorin", MsgIcon::None,
                            platform::MsgButtons::Ok});
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Error at Stability check module Bas 9", "Kelvorin",
                            MsgIcon::Exclamation, platform::MsgButtons::Ok});
    EXPECT_EQ(wood::ComputeBeamStability(app).end, wood::StabilityEnd::Failed);

    // With no next smaller depth, the smaller check fails on a length that works for the member
    // itself.
    app.size_search.next_smaller_depth = 0;
    SetBox("UBLtext", "8");
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Error at Stability smaller check module Bas 9", "Kelvorin",
                            MsgIcon::Exclamation, {}});
    EXPECT_EQ(wood::ComputeSmallerBeamStability(app).end, wood::StabilityEnd::Failed);
}

}  // namespace
}  // namespace kelvorin::testing
