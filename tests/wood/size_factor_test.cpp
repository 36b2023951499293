// Size factors: which set a grade takes, the factor of a depth and of the
// next smaller depth, the timber column and custom timber depths.

#include <gtest/gtest.h>

#include <cmath>

#include "nds_fixture.h"
#include "wood/size_factor.h"
#include "wood/timber_size_factors.h"

namespace kelvorin::testing {
namespace {

using state::Nds;
using wood::ChooseSizeFactorSet;
using wood::LookUpSizeFactor;
using wood::SizeFactorSet;
using wood::SizedMember;

// The set comes from the custom and custom-flag values, the Southern Pine group, the exact species
// text and the edition: custom with its flag takes Unity, other custom and non-pine grades take
// Standard, and Southern Pine grades take the 2012 sets from E2012 on and the earlier sets at
// E2005 or before, or with no edition, except Mixed So. Pine #1, which takes MspNo1 in both.
TEST(SizeFactorSetChoice, FollowsGroupGradeAndEdition)
{
    // Set and e are optional, so an empty expected value asserts that the choice reports none; in
    // these rows only the So. Pine #2 and #1 sets from 2012 on carry an e, 1.4 and 1.6.
    const struct {
        bool custom, custom_flag, southern_pine;
        const char* species;
        std::optional<Nds> edition;
        std::optional<SizeFactorSet> set;
        std::optional<float> e;
    } cases[] = {
        {true, true, false, "MSR 2400", Nds::E2018, SizeFactorSet::Unity, std::nullopt},
        {true, false, false, "My grade", Nds::E2018, SizeFactorSet::Standard, std::nullopt},
        {false, false, false, "DF-L #2", Nds::E2018, SizeFactorSet::Standard, std::nullopt},
        {false, false, true, "So. Pine #2", Nds::E2018, SizeFactorSet::SpNo2From2012, 1.4f},
        {false, false, true, "So. Pine #2", Nds::E1997, SizeFactorSet::SpNo2Earlier, std::nullopt},
        {false, false, true, "So. Pine #2", std::nullopt, SizeFactorSet::SpNo2Earlier, std::nullopt},
        {false, false, true, "So. Pine #1", Nds::E2012, SizeFactorSet::SpNo1From2012, 1.6f},
        {false, false, true, "So. Pine #1", Nds::E2005, SizeFactorSet::SpNo1Earlier, std::nullopt},
        {false, false, true, "Mixed So. Pine #2", Nds::E2015, SizeFactorSet::MspNo2From2012, std::nullopt},
        {false, false, true, "Mixed So. Pine #2", Nds::E2001, SizeFactorSet::MspNo2Earlier, std::nullopt},
        {false, false, true, "Mixed So. Pine #1", Nds::E2024, SizeFactorSet::MspNo1, std::nullopt},
        {false, false, true, "Mixed So. Pine #1", Nds::E1997, SizeFactorSet::MspNo1, std::nullopt},
        {false, false, true, "So. Pine #2 KD 15%", Nds::E2018, std::nullopt, std::nullopt},
        {false, false, true, "So. Pine #2 ", Nds::E2018, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto choice =
            ChooseSizeFactorSet({c.custom, c.custom_flag, c.southern_pine, c.species}, Edition(c.edition));
        // Whole-optional comparison makes a species text with a suffix or a trailing space yield
        // no set at all.
        EXPECT_EQ(choice.set, c.set) << c.species;
        EXPECT_EQ(choice.e, c.e) << c.species;
    }
}

// One lookup row: breadth and depth are net inches, depth_text is the nominal depth matched as
// text, and cf_smaller is the factor of the next smaller standard depth.
struct FactorCase {
    std::optional<SizeFactorSet> set;
    const char* size_class;
    float breadth, depth;
    const char* depth_text;
    bool custom_timber;
    float cf, cf_smaller;
};

// The presence assertion ends the row before the dereferences below, so a missing factor fails
// once instead of reading an empty optional.
void ExpectFactors(const FactorCase& c)
{
    const auto factors =
        LookUpSizeFactor(c.set, SizedMember{c.size_class, c.breadth, c.depth, c.depth_text, c.custom_timber});
    ASSERT_TRUE(factors.has_value());
    EXPECT_FLOAT_EQ(factors->cf, c.cf);
    EXPECT_FLOAT_EQ(factors->cf_smaller, c.cf_smaller);
}

TEST(SizeFactorLookUp, DimensionLumberTakesItsSetAndThePreviousDepth)
{
    // Standard 2x "8" takes 1.2 with 1.3 below it, while 4x "16" repeats 1.0 because its smaller
    // "14" is also 1.0; Unity gives 1.0 at any depth and breadth.
    const FactorCase cases[] = {
        {SizeFactorSet::Standard, "2x", 1.5f, 7.25f, "8", false, 1.2f, 1.3f},
        {SizeFactorSet::Standard, "2x", 1.5f, 3.5f, "4", false, 1.5f, 1.5f},  // "4" is its own smaller
        {SizeFactorSet::Standard, "4x", 3.5f, 13.25f, "14", false, 1.0f, 1.1f},
        {SizeFactorSet::Standard, "4x", 3.5f, 15.25f, "16", false, 1.0f, 1.0f},
        {SizeFactorSet::Unity, "2x", 4.5f, 11.25f, "12", false, 1.0f, 1.0f},
        // 1.3538459 and 1.353836 are different entries.
        {SizeFactorSet::SpNo2Earlier, "4x", 3.5f, 7.25f, "8", false, 1.3538459f, 1.282f},
        {SizeFactorSet::MspNo1, "4x", 3.5f, 7.25f, "8", false, 1.353836f, 1.33333f},
        {SizeFactorSet::SpNo2From2012, "2x", 1.5f, 3.5f, "4", false, 1.1282f, 1.1282f},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(std::string(c.size_class) + " " + c.depth_text);
        ExpectFactors(c);
    }
}

// From NDS 2012 on, Southern Pine wider than 12 in. takes 0.9 times its
// 12-in. factor, as the earlier sets do.
TEST(SizeFactorLookUp, SouthernPineWiderThan12InchesTakesNineTenthsOf12Inch)
{
    // Each deep row is 0.9 times its set's "12" factor: SpNo2From2012 2x "14" is 0.9 x 0.7692 =
    // 0.69228, stored as 0.6923, and a "16" repeats its "14" value.
    const FactorCase cases[] = {
        {SizeFactorSet::SpNo2From2012, "2x", 1.5f, 13.25f, "14", false, 0.6923f, 0.7692f},
        {SizeFactorSet::SpNo2From2012, "4x", 3.5f, 13.25f, "14", false, 0.7615f, 0.84612f},
        {SizeFactorSet::SpNo2From2012, "4x", 3.5f, 15.25f, "16", false, 0.7615f, 0.7615f},
        {SizeFactorSet::SpNo1From2012, "2x", 1.5f, 13.25f, "14", false, 0.72f, 0.8f},
        {SizeFactorSet::SpNo1From2012, "4x", 3.5f, 15.25f, "16", false, 0.792f, 0.792f},
        {SizeFactorSet::MspNo2From2012, "2x", 4.5f, 13.25f, "14", false, 0.7714f, 0.85714f},
        {SizeFactorSet::MspNo2From2012, "4x", 3.5f, 13.25f, "14", false, 0.8486f, 0.94285f},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(std::string(c.size_class) + " " + c.depth_text);
        ExpectFactors(c);
        // The 1e-4 tolerance covers the four-place rounding of the stored entries.
        const float twelve_inch = *wood::SetSizeFactor(*c.set, c.size_class, "12");
        EXPECT_NEAR(c.cf, 0.9f * twelve_inch, 1e-4f);
    }
}

TEST(SizeFactorLookUp, SouthernPineNo2TwoByUnderNds2018)
{
    // Table Fb 975 psi. 2x14: 975 x 0.6923 = 675.0 psi (0.7692 would give 750).
    // 2x4: 975 x 1.1282 = 1100.0 psi.
    const auto choice = ChooseSizeFactorSet({false, false, true, "So. Pine #2"}, Edition(Nds::E2018));
    const auto deep = LookUpSizeFactor(choice.set, SizedMember{"2x", 1.5f, 13.25f, "14", false});
    const auto shallow = LookUpSizeFactor(choice.set, SizedMember{"2x", 1.5f, 3.5f, "4", false});
    ASSERT_TRUE(deep && shallow);
    EXPECT_NEAR(975.0 * deep->cf, 675.0, 0.5);
    EXPECT_NEAR(975.0 * shallow->cf, 1100.0, 0.5);
}

// Class "6x" reads one timber column under Standard, Unity or no set: 14x14 gives 0.983 under
// Unity, not the 1.0 Unity gives dimension lumber.
TEST(SizeFactorLookUp, TimbersTakeTheTimberColumnWhateverTheSet)
{
    // The smaller factor depends on breadth as well: 6x14 steps down to 1.0, while 14x14 repeats
    // its own 0.983.
    const FactorCase cases[] = {
        {SizeFactorSet::Standard, "6x", 7.5f, 15.5f, "16", false, 0.968f, 0.983f},  // 8x16
        {SizeFactorSet::Standard, "6x", 7.5f, 7.5f, "8", false, 1.0f, 1.0f},        // 8x8
        {SizeFactorSet::Unity, "6x", 13.5f, 13.5f, "14", false, 0.983f, 0.983f},    // 14x14: first depth
        {SizeFactorSet::Standard, "6x", 11.5f, 15.5f, "16", false, 0.968f, 0.983f},
        {std::nullopt, "6x", 5.5f, 13.5f, "14", false, 0.983f, 1.0f},  // "So. Pine #2 SR" 6x14
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(std::string(c.size_class) + " " + c.depth_text);
        ExpectFactors(c);
    }
}

TEST(SizeFactorLookUp, CustomTimberDepthsOverrideAndGlulamIsOne)
{
    const FactorCase cases[] = {
        // A custom 7x7-1/2 (6.5 x 7.0): no column depth, the net-depth list gives 1.0.
        {SizeFactorSet::Standard, "6x", 6.5f, 7.0f, "7-1/2", true, 1.0f, 1.0f},
        {SizeFactorSet::Standard, "6x", 6.5f, 16.0f, "16-1/2", true, 0.96854f, 0.96854f},
        // The custom list wins over the column: 6x16 (15.5 net) with the timber option.
        {SizeFactorSet::Standard, "6x", 5.5f, 15.5f, "16", true, 0.97196f, 0.97196f},
        {std::nullopt, "GLB", 5.125f, 12.0f, "12", false, 1.0f, 1.0f},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(std::string(c.size_class) + " " + c.depth_text);
        ExpectFactors(c);
    }
}

// Every row must come back empty, so no missing set, class, depth text, breadth or custom depth
// may fall back to a neighbouring or default factor.
TEST(SizeFactorLookUp, NoFactorMeansNoValueNotAnEarlierOne)
{
    const struct {
        std::optional<SizeFactorSet> set;
        SizedMember member;
    } cases[] = {
        {std::nullopt, {"2x", 1.5f, 9.25f, "10", false}},               // a kiln-dried So. Pine grade
        {SizeFactorSet::Standard, {"2x", 1.5f, 15.25f, "16", false}},  // 2x has no "16"
        {SizeFactorSet::Standard, {"2x", 1.5f, 9.25f, "10 ", false}},  // exact text only
        {SizeFactorSet::Standard, {"6x", 6.5f, 7.5f, "8", false}},     // custom breadth, option off
        {SizeFactorSet::Standard, {"6x", 5.5f, 3.5f, "4", false}},     // timbers start at "6"
        {SizeFactorSet::Standard, {"6x", 6.5f, 20.5f, "21", true}},    // beyond the custom list
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(LookUpSizeFactor(c.set, c.member).has_value())
            << c.member.size_class << " " << c.member.depth_text;
    }
}

TEST(CustomTimberDepthFactor, IsTwelveOverDepthToTheNinthRootAsWritten)
{
    // Half-inch steps are exact in binary floating point, so the loop reaches 12.0 and 20.0
    // without drift and EXPECT_EQ can demand exactly 1.0.
    for (float d = 4.5f; d <= 12.0f; d += 0.5f) EXPECT_EQ(wood::CustomTimberDepthFactor(d), 1.0f) << d;
    for (float d = 12.5f; d <= 20.0f; d += 0.5f) {
        const auto cf = wood::CustomTimberDepthFactor(d);
        ASSERT_TRUE(cf.has_value()) << d;
        EXPECT_NEAR(*cf, std::pow(12.0 / d, 1.0 / 9.0), 1e-5) << d;
    }
    // Zero and 4.0 lie below the range, 6.25 off the half-inch grid and 20.5 above it.
    for (float d : {4.0f, 6.25f, 20.5f, 0.0f}) EXPECT_FALSE(wood::CustomTimberDepthFactor(d).has_value()) << d;
    // Pinned values catch drift the 1e-5 tolerance would pass: (12 / 17)^(1/9) = 0.962038.
    EXPECT_FLOAT_EQ(*wood::CustomTimberDepthFactor(17.0f), 0.962038f);
    EXPECT_FLOAT_EQ(*wood::CustomTimberDepthFactor(18.0f), 0.955948f);
}

}  // namespace
}  // namespace kelvorin::testing
