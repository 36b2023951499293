// One table of members across the families and editions, each run through
// the adjustment factor and allowable value steps in the check's order
// (CF; CM and Ci; F'v and E'; CV; Fb* and CL; F'b). Every expectation is
// worked out by hand from the NDS equations in the row's comment.
//
// Stability: RB^2 = d Le / b^2; FbE = 1.2 x 0.3653 E' / RB^2 (sawn),
// 0.4674 (MSR), 0.5285 (glulam) from NDS 2005 on, KbE E' / RB^2 before
// (KbE 0.439 sawn, 0.61 glulam); CL = A - sqrt(A^2 - F/0.95), A =
// (1 + F)/1.9, F = FbE / Fb*. Glulam CV = (21/L)^(1/x) (12/d)^(1/x)
// (5.125/b)^(1/x) KL, x = 10 (20 for Southern Pine laminations).

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "wood/adjustment_factors.h"
#include "wood/adjustment_factors_volume.h"
#include "wood/allowable_stresses.h"
#include "wood/beam_stability.h"
#include "wood/size_factor.h"

namespace kelvorin::testing {
namespace {

using state::Nds;
using wood::SizeFactorSet;

enum class Loading { Uniform, MidspanPoint, TipPoint };

struct Member {
    const char* size_class;
    float breadth, depth;
    const char* depth_text;
    std::optional<SizeFactorSet> set;  // empty: round, or no set needed
    bool round;
    float fb, fv, e;
    float cd, cr;
    bool wet, incised, southern_pine_laminations;
};

struct Beam {
    std::optional<Nds> edition;
    float span;          // ft
    double span_ubl;     // ft
    double overhang_ubl;  // ft
    Loading loading;
};

struct Expected {
    float cf, cm_fb, ci_fb, cv, cl, fb_prime, fv_prime, e_prime;
};

struct Row {
    const char* what;
    Member member;
    Beam beam;
    Expected expected;
};

struct Result {
    state::AdjustmentFactors factors;
    state::DesignValues values;
    state::StabilityState stability;
};

state::NdsEdition EditionState(std::optional<Nds> edition)
{
    state::NdsEdition nds;
    if (edition) nds.SetFlag(*edition, -1);
    return nds;
}

wood::StabilityInput StabilityOf(const Row& row, const Result& r)
{
    const Member& m = row.member;
    wood::StabilityInput in;
    in.span_unbraced = row.beam.span_ubl;
    in.overhang_unbraced = row.beam.overhang_ubl;
    in.overhanging = row.beam.loading == Loading::TipPoint;
    if (row.beam.loading == Loading::Uniform) in.loads.uniform = 100;
    if (row.beam.loading == Loading::MidspanPoint) in.loads.points[0] = 1000;
    if (row.beam.loading == Loading::TipPoint) {
        in.loads.points[4] = 500;
        in.overhang_length = 4;
    }
    in.depth = m.depth;
    in.breadth = m.breadth;
    in.size_class = m.size_class;
    in.e_prime = r.values.e_prime;
    in.fb_star = r.stability.fb_star;
    // The unity set stands for custom MSR values here.
    in.msr_lumber = m.set == SizeFactorSet::Unity;
    in.edition = row.beam.edition;
    in.span_length = row.beam.span;
    in.overhang_length = in.overhanging ? 4.0f : 0.0f;
    return in;
}

wood::VolumeFactorInput VolumeOf(const Row& row)
{
    wood::VolumeFactorInput in;
    in.size_class = row.member.size_class;
    in.overhanging = row.beam.loading == Loading::TipPoint;
    in.nds1997 = row.beam.edition == Nds::E1997;
    in.span_length = row.beam.span;
    if (row.beam.loading == Loading::Uniform) in.uniform_load = 100;
    if (row.beam.loading == Loading::MidspanPoint) {
        in.point_load_total = 1000;
        in.point_load_distances[0] = row.beam.span / 2;
        in.point_load0 = 1000;
    }
    in.southern_pine_laminations = row.member.southern_pine_laminations;
    in.depth = row.member.depth;
    in.breadth = row.member.breadth;
    return in;
}

Result RunSteps(const Row& row)
{
    const Member& m = row.member;
    const state::NdsEdition nds = EditionState(row.beam.edition);
    Result r;
    r.factors.cd = m.cd;
    r.factors.cr = m.cr;
    r.factors.cf_form = m.round ? wood::RoundFormFactor(nds) : 1.0;
    if (m.round) {
        r.factors.cf = wood::RoundSizeFactor(m.breadth);
    } else {
        const auto sizes = wood::LookUpSizeFactor(m.set, {m.size_class, m.breadth, m.depth, m.depth_text, false});
        r.factors.cf = sizes.value().cf;
    }
    const wood::ServiceFactors service = wood::ComputeServiceFactors(
        {m.size_class, m.wet, false, m.incised, row.beam.edition == Nds::E1997, m.fb, r.factors.cf});
    r.factors.cm_fb = service.cm_fb;
    r.factors.cm_fv = service.cm_fv;
    r.factors.cm_fc_perp = service.cm_fc_perp;
    r.factors.cm_e = service.cm_e;
    r.factors.ci_fb = service.ci_fb;
    r.factors.ci_e = service.ci_e;
    r.factors.ci_fv = service.ci_fv;

    r.values.fb = m.fb;
    r.values.fv = m.fv;
    r.values.e = m.e;
    const wood::AllowableValues allowable = wood::ComputeAllowableValues(r.values, r.factors);
    r.values.fv_prime = allowable.fv_prime;
    r.values.e_prime = allowable.e_prime;

    wood::ApplyVolumeFactor(VolumeOf(row), r.factors);
    r.stability.fb_star = wood::ComputeFbStar(r.values, r.factors);
    const bool multiple_spans = false;
    if (wood::HasStabilityCase({m.breadth, m.depth, multiple_spans, row.beam.span_ubl, row.beam.overhang_ubl})) {
        wood::ComputeBeamStability(StabilityOf(row, r), r.stability);
    } else {
        wood::ClearStabilityCase(r.stability);
    }
    r.values.fb_prime = wood::ComputeFbPrime(wood::BendingFactorsOf(r.values, r.factors, r.stability));
    return r;
}

// clang-format off
const Row kRows[] = {
    // 2x12 DF-L #2 (Fb 900, Fv 180, E 1.6), dry, lu 8 ft under a uniform
    // load, NDS 2018: CF 1.0 (standard "12"); Le = 1.63 x 96 + 3 x 11.25 =
    // 190.23, RB^2 = 951.15, FbE = 737.40, F = 0.81933, CL 0.72423;
    // F'b = 900 x 0.72423 = 651.81.
    {"2x12 NDS 2018", {"2x", 1.5f, 11.25f, "12", SizeFactorSet::Standard, false, 900, 180, 1.6f, 1.0f, 1.0f, false, false, false},
     {Nds::E2018, 16, 8, 0, Loading::Uniform}, {1.0f, 1, 1, 1, 0.72423f, 651.81f, 180, 1.6f}},
    // The same under NDS 1997: Fv from its column (95); KbE rule FbE =
    // 1.6e6 x 0.439 / 951.15 = 738.47, CL 0.72497, F'b 652.48.
    {"2x12 NDS 1997", {"2x", 1.5f, 11.25f, "12", SizeFactorSet::Standard, false, 900, 95, 1.6f, 1.0f, 1.0f, false, false, false},
     {Nds::E1997, 16, 8, 0, Loading::Uniform}, {1.0f, 1, 1, 1, 0.72497f, 652.48f, 95, 1.6f}},
    // 2x8 DF-L #1 (1000, 180, 1.7), wet and incised, CD 1.15, Cr 1.15,
    // NDS 2018: CF 1.2, Fb CF 1200 > 1150 keeps CM 0.85; Ci 0.8/0.95/0.8.
    // F'b = 1000 x 1.15 x 1.15 x 0.85 x 0.8 x 1.2 = 1079.16;
    // F'v = 0.97 x 180 x 1.15 x 0.8 = 160.632; E' = 0.9 x 1.7 x 0.95 = 1.4535.
    {"2x8 wet incised NDS 2018", {"2x", 1.5f, 7.25f, "8", SizeFactorSet::Standard, false, 1000, 180, 1.7f, 1.15f, 1.15f, true, true, false},
     {Nds::E2018, 12, 0, 0, Loading::Uniform}, {1.2f, 0.85f, 0.8f, 1, 1, 1079.16f, 160.632f, 1.4535f}},
    // The same under NDS 1997 (Fv 95): Ci for Fb 0.85 and for Fv 1.0.
    // F'b = 1000 x 1.3225 x 0.85 x 0.85 x 1.2 = 1146.61; F'v = 0.97 x 95 x 1.15 = 105.97.
    {"2x8 wet incised NDS 1997", {"2x", 1.5f, 7.25f, "8", SizeFactorSet::Standard, false, 1000, 95, 1.7f, 1.15f, 1.15f, true, true, false},
     {Nds::E1997, 12, 0, 0, Loading::Uniform}, {1.2f, 0.85f, 0.85f, 1, 1, 1146.61f, 105.97f, 1.4535f}},
    // Built-up (3) 2x10 HF #2 (850, 150, 1.3), wet, CD 1.25, Cr 1.15,
    // NDS 2012, lu 10 ft with a point load: CF 1.1, Fb CF 935 <= 1150 so CM
    // for Fb 1.0; E' = 0.9 x 1.3 = 1.17; Fb* = 850 x 1.15 x 1.25 x 1.1 =
    // 1344.06; lu/d = 12.97: Le = 1.63 x 120 + 27.75 = 223.35, RB^2 =
    // 102.024, FbE = 5027.06, CL 0.98250, F'b 1320.54; F'v = 0.97 x 150 x 1.25.
    {"(3) 2x10 wet NDS 2012", {"2x", 4.5f, 9.25f, "10", SizeFactorSet::Standard, false, 850, 150, 1.3f, 1.25f, 1.15f, true, false, false},
     {Nds::E2012, 14, 10, 0, Loading::MidspanPoint}, {1.1f, 1.0f, 1, 1, 0.98250f, 1320.54f, 181.875f, 1.17f}},
    // 2x14 So. Pine #2 (975, 175, 1.4) under NDS 2018: the 2012-on set
    // takes 0.9 x 0.7692 = 0.6923 over 12 in., F'b = 975 x 0.6923 = 674.99.
    {"2x14 So. Pine #2 NDS 2018", {"2x", 1.5f, 13.25f, "14", SizeFactorSet::SpNo2From2012, false, 975, 175, 1.4f, 1.0f, 1.0f, false, false, false},
     {Nds::E2018, 16, 0, 0, Loading::Uniform}, {0.6923f, 1, 1, 1, 1, 674.99f, 175, 1.4f}},
    // 6x8 posts-and-timbers DF-L #1 (Fb 1200, Fv 170, E 1.6), wet, NDS
    // 2024, lu 12 ft with a point load: CF 1.0 ("8"), wet timber CM 1.0;
    // lu/d 19.2: Le = 1.84 x 144 = 264.96, RB^2 = 65.693, FbE = 10676.6,
    // CL 0.99375, F'b 1192.50.
    {"6x8 wet NDS 2024", {"6x", 5.5f, 7.5f, "8", std::nullopt, false, 1200, 170, 1.6f, 1.0f, 1.0f, true, false, false},
     {Nds::E2024, 12, 12, 0, Loading::MidspanPoint}, {1.0f, 1.0f, 1, 1, 0.99375f, 1192.50f, 170, 1.6f}},
    // 8x16 DF-L #2 timber (875, 170, 1.3), incised, NDS 2015, unbraced:
    // CF 0.968 ("16"), Ci 0.8/0.95/0.8: F'b = 875 x 0.968 x 0.8 = 677.6,
    // F'v = 136, E' = 1.235.
    {"8x16 incised NDS 2015", {"6x", 7.5f, 15.5f, "16", std::nullopt, false, 875, 170, 1.3f, 1.0f, 1.0f, false, true, false},
     {Nds::E2015, 20, 0, 0, Loading::Uniform}, {0.968f, 1, 0.8f, 1, 1, 677.6f, 136, 1.235f}},
    // Round 16 in. (custom 1000, 100, 1.2), NDS 2001: CF = (12 /
    // sqrt(0.7854 x 256))^(1/9) = 0.98163, form factor 1.18: F'b = 1158.32.
    {"round 16 NDS 2001", {"6x", 16, 16, "", std::nullopt, true, 1000, 100, 1.2f, 1.0f, 1.0f, false, false, false},
     {Nds::E2001, 20, 8, 0, Loading::Uniform}, {0.98163f, 1, 1, 1, 1, 1158.32f, 100, 1.2f}},
    // The same under NDS 2005: form factor 1.0, F'b = 981.63.
    {"round 16 NDS 2005", {"6x", 16, 16, "", std::nullopt, true, 1000, 100, 1.2f, 1.0f, 1.0f, false, false, false},
     {Nds::E2005, 20, 8, 0, Loading::Uniform}, {0.98163f, 1, 1, 1, 1, 981.63f, 100, 1.2f}},
    // Glulam 5-1/8 x 24 24F-V4 (2400, 240, 1.8), L 30 ft, uniform, lu 8
    // ft, NDS 2018: CV = 0.7^0.1 x 0.5^0.1 = 0.90034; lu/d 4: Le = 2.06 x
    // 96 = 197.76, RB^2 = 180.70, FbE = 6317.4, CL 0.97158 > CV, so
    // F'b = 2400 x 0.90034 = 2160.82 (CL not applied too).
    {"glulam NDS 2018", {"GLB", 5.125f, 24, "24", std::nullopt, false, 2400, 240, 1.8f, 1.0f, 1.0f, false, false, false},
     {Nds::E2018, 30, 8, 0, Loading::Uniform}, {1.0f, 1, 1, 0.90034f, 0.97158f, 2160.82f, 240, 1.8f}},
    // The same under NDS 1997 (Fv 190) with one point load at midspan and
    // lu 16 ft: KL 1.09, CV = 0.98137; lu/d 8: Le = 1.63 x 192 + 72 =
    // 384.96, RB^2 = 351.75, FbE = 1.8e6 x 0.61 / 351.75 = 3121.5, CL
    // 0.89926 < CV, so F'b = 2400 x 0.89926 = 2158.22.
    {"glulam NDS 1997 centre load", {"GLB", 5.125f, 24, "24", std::nullopt, false, 2400, 190, 1.8f, 1.0f, 1.0f, false, false, false},
     {Nds::E1997, 30, 16, 0, Loading::MidspanPoint}, {1.0f, 1, 1, 0.98137f, 0.89926f, 2158.22f, 190, 1.8f}},
    // Southern Pine laminations (24F-V3: 2400, 270, 1.8), wet, NDS 2005,
    // unbraced: CV = 0.7^0.05 x 0.5^0.05 = 0.94886; CM 0.8, 0.875, 0.833:
    // F'b = 2400 x 0.8 x 0.94886 = 1821.82, F'v = 236.25, E' = 1.4994.
    {"glulam SP laminations wet NDS 2005", {"GLB", 5.125f, 24, "24", std::nullopt, false, 2400, 270, 1.8f, 1.0f, 1.0f, true, false, true},
     {Nds::E2005, 30, 0, 0, Loading::Uniform}, {1.0f, 0.8f, 1, 0.94886f, 1, 1821.82f, 236.25f, 1.4994f}},
    // Custom MSR 2x10 (2400, 200, 2.0), NDS 2018, overhang of 4 ft
    // unbraced with a tip point load: unity CF; overhang lu/d 5.19: Le =
    // 1.87 x 48 = 89.76, RB^2 = 369.01, FbE = 2.0e6 x 0.4674 x 1.2 /
    // 369.01 = 3039.9, CL 0.89318, F'b = 2143.64.
    {"custom MSR overhang NDS 2018", {"2x", 1.5f, 9.25f, "10", SizeFactorSet::Unity, false, 2400, 200, 2.0f, 1.0f, 1.0f, false, false, false},
     {Nds::E2018, 14, 0, 4, Loading::TipPoint}, {1.0f, 1, 1, 1, 0.89318f, 2143.64f, 200, 2.0f}},
};
// clang-format on

TEST(AllowableStressTable, FamiliesAndEditions)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        const Result r = RunSteps(row);
        const Expected& x = row.expected;
        EXPECT_NEAR(r.factors.cf, x.cf, 5e-5);
        EXPECT_FLOAT_EQ(r.factors.cm_fb, x.cm_fb);
        EXPECT_FLOAT_EQ(r.factors.ci_fb, x.ci_fb);
        EXPECT_NEAR(r.factors.cv, x.cv, 5e-5);
        EXPECT_NEAR(std::min(r.stability.cl, r.stability.overhang_cl), x.cl, 5e-5);
        EXPECT_NEAR(r.values.fb_prime, x.fb_prime, 0.02);
        EXPECT_NEAR(r.values.fv_prime, x.fv_prime, 0.005);
        EXPECT_NEAR(r.values.e_prime, x.e_prime, 5e-5);
    }
}

}  // namespace
}  // namespace kelvorin::testing
