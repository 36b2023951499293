// Wet service and incising factors with their exceptions, and the size and
// form factors of round members.

#include <gtest/gtest.h>

#include <optional>

#include "nds_fixture.h"
#include "wood/adjustment_factors.h"

namespace kelvorin::testing {
namespace {

using state::Nds;
using wood::ComputeServiceFactors;
using wood::ServiceFactors;

TEST(ServiceFactors, WetServiceByClassWithItsExceptions)
{
    const struct {
        const char* what;
        const char* size_class;
        bool wet, southern_pine;
        float fb, cf;
        ServiceFactors expected;
    } cases[] = {
        {"dry", "2x", false, false, 1000, 1.2f, {1, 1, 1, 1, 1, 1, 1}},
        // 2x10 DF-L #2: 900 x 1.1 = 990 <= 1150 -> CM for Fb 1.0.
        {"2x10 DF-L #2", "2x", true, false, 900, 1.1f, {1.0f, 0.97f, 0.67f, 0.9f, 1, 1, 1}},
        // 2x8 DF-L #1: 1000 x 1.2 = 1200 keeps 0.85.
        {"2x8 DF-L #1", "2x", true, false, 1000, 1.2f, {0.85f, 0.97f, 0.67f, 0.9f, 1, 1, 1}},
        // Exactly 1150 (1150 x 1.0) gives 1.0; so does a 4x.
        {"Fb CF 1150", "4x", true, false, 1150, 1.0f, {1.0f, 0.97f, 0.67f, 0.9f, 1, 1, 1}},
        {"Fb CF 1151", "4x", true, false, 1151, 1.0f, {0.85f, 0.97f, 0.67f, 0.9f, 1, 1, 1}},
        // Timbers: 1.0 for Fb, Fv and E, 0.67 for Fc-perp, 1.0 in Southern Pine.
        {"wet timber", "6x", true, false, 1350, 1.0f, {1, 1, 0.67f, 1, 1, 1, 1}},
        {"wet SP timber", "6x", true, true, 1350, 1.0f, {1, 1, 1.0f, 1, 1, 1, 1}},
        // Glulam takes its own row; the 1150 rule is for sawn lumber only.
        {"wet glulam", "GLB", true, false, 1000, 1.0f, {0.8f, 0.875f, 0.53f, 0.833f, 1, 1, 1}},
        {"wet SP 2x", "2x", true, true, 1500, 1.0f, {0.85f, 0.97f, 0.67f, 0.9f, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ServiceFactors f =
            ComputeServiceFactors({c.size_class, c.wet, c.southern_pine, false, false, c.fb, c.cf});
        EXPECT_FLOAT_EQ(f.cm_fb, c.expected.cm_fb);
        EXPECT_FLOAT_EQ(f.cm_fv, c.expected.cm_fv);
        EXPECT_FLOAT_EQ(f.cm_fc_perp, c.expected.cm_fc_perp);
        EXPECT_FLOAT_EQ(f.cm_e, c.expected.cm_e);
    }
}

TEST(ServiceFactors, IncisingOfSawnMembersByEdition)
{
    const struct {
        const char* size_class;
        bool incised, nds1997;
        float ci_fb, ci_e, ci_fv;
    } cases[] = {
        {"2x", true, true, 0.85f, 0.95f, 1.0f},  {"2x", true, false, 0.8f, 0.95f, 0.8f},
        {"4x", true, false, 0.8f, 0.95f, 0.8f},  {"6x", true, true, 0.85f, 0.95f, 1.0f},
        {"GLB", true, false, 1.0f, 1.0f, 1.0f},  {"2x", false, false, 1.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size_class) + (c.nds1997 ? " 1997" : ""));
        const ServiceFactors f = ComputeServiceFactors({c.size_class, false, false, c.incised, c.nds1997, 900, 1.0f});
        EXPECT_FLOAT_EQ(f.ci_fb, c.ci_fb);
        EXPECT_FLOAT_EQ(f.ci_e, c.ci_e);
        EXPECT_FLOAT_EQ(f.ci_fv, c.ci_fv);
    }
}

TEST(RoundMember, SizeFactorFromTheSquareOfEqualArea)
{
    // 16 in.: (12 / sqrt(0.7854 x 256))^(1/9) = (12 / 14.1796)^(1/9) = 0.98163.
    // 36 in.: (12 / 31.9042)^(1/9) = 0.89705. Up to 13.5 in.: 1.0.
    EXPECT_NEAR(wood::RoundSizeFactor(16), 0.98163, 5e-6);
    EXPECT_NEAR(wood::RoundSizeFactor(36), 0.89705, 5e-6);
    EXPECT_FLOAT_EQ(wood::RoundSizeFactor(13.5f), 1.0f);
    EXPECT_FLOAT_EQ(wood::RoundSizeFactor(5), 1.0f);
    // Just above 13.5 the formula gives more than 1 and is capped.
    EXPECT_FLOAT_EQ(wood::RoundSizeFactor(13.51f), 1.0f);
}

TEST(RoundMember, FormFactorByEdition)
{
    const struct {
        std::optional<Nds> edition;
        double factor;
    } cases[] = {{Nds::E1997, 1.18}, {Nds::E2001, 1.18}, {std::nullopt, 1.18}, {Nds::E2005, 1.0},
                 {Nds::E2012, 1.0},  {Nds::E2018, 1.0},  {Nds::E2024, 1.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(wood::RoundFormFactor(Edition(c.edition)), c.factor);
}

}  // namespace
}  // namespace kelvorin::testing
