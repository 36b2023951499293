// The report of a picked wood column, filled from the results of its check.
//
// The figures of the first case are those of a DF-L #1 post and timber 6x6,
// 10 ft unbraced in both planes, Ke 1, Cd 1, dry, NDS 2018, P 10,000 lb:
//   le = 120 in., d = 5.5 in., le/d = 21.82, shown "22", 22 / 50 = 44 %
//   E'min = 1.6e6 x 0.3653 = 584,480 psi; FcE = 0.822 E'min / (le/d)^2 = 1009.3 psi
//   Fc* = 1000 psi; F = FcE / Fc* = 1.0093; c = 0.8
//   Cp = (1 + F) / 1.6 - sqrt(((1 + F) / 1.6)^2 - F / 0.8) = 1.25581 - 0.56164 = 0.6942
//   Fc' = 694.2 psi; A = 30.25 sq. in.; fc = 10,000 / 30.25 = 330.6 psi
//   fc / Fc' = 47.6 %, shown "48%"; A req = 10,000 / 694.2 = 14.41 sq. in.

#include <cmath>

#include "column_pick_fixture.h"

namespace kelvorin::testing {
namespace {

state::ColumnResults SixBySix()
{
    state::ColumnResults r;
    r.column_le1 = r.column_le2 = 120;
    r.column_d1_actual = r.column_d2_actual = 5.5f;
    r.column_fce1 = r.column_fce2 = 1009.3f;
    r.column_cf1 = r.column_cf2 = 1.0f;
    r.column_cp1 = r.column_cp2 = 0.6942f;
    r.column_c = 0.8f;
    r.column_kce = 0.3f;
    r.column_kf = 1.0f;
    r.column_cm_for_e = r.column_cm_for_fc = 1.0f;
    r.column_ci_for_e = r.column_ci_for_fc = 1.0f;
    r.column_fc_star = 1000;
    r.column_e_prime = 1.6e6f;
    r.column_a = 30.25f;
    r.column_fc_actual = 330.58f;
    r.column_fc_prime = 694.2f;
    r.column_a_req = 14.4051f;
    return r;
}

class ColumnReportTest : public ColumnPickTest {
protected:
    void SetUp() override
    {
        Option("TimberButton");
        Option("CSolidButton");
        ShowPick();
    }
    void Fill(const state::ColumnResults& results)
    {
        app.column.results = results;
        Run([&] { columns::FillColumnReport(app, Form20()); });
    }
    std::string Shown(const char* label) { return Pick(label).Caption(); }
    void ExpectStatus(const char* label, bool passes)
    {
        EXPECT_EQ(Shown(label), passes ? "OK" : "Fail") << label;
        EXPECT_EQ(Pick(label).GetFont().italic, !passes) << label;
        EXPECT_EQ(Pick(label).ForeColor(), passes ? forms::kBlack : forms::kDarkRed) << label;
    }
};

TEST_F(ColumnReportTest, ASixBySixPostShowsEveryFigure)
{
    Fill(SixBySix());
    const std::pair<const char*, const char*> expected[] = {
        {"Label21", "5.5"},   {"Label19", "120"},  {"Label29", "1009"}, {"Label39", "1.00"}, {"Label45", "0.69"},
        {"Label65", "50"},    {"Label25", "22"},   {"Label4", "44%"},   {"Label27", "0.80"}, {"Label31", "0.30"},
        {"Label33", "1.00"},  {"Label35", "1.00"}, {"Label37", "1.00"}, {"Label41", "1000"}, {"Label43", "1.6"},
        {"Label47", "30.25"}, {"Label49", "331"},  {"Label55", "694"},  {"Label57", "48%"},  {"Label58", "14.41"},
    };
    for (const auto& [label, text] : expected) EXPECT_EQ(Shown(label), text) << label;
    ExpectStatus("Label3", true);
    ExpectStatus("Label56", true);
    // Equal slenderness in both planes: D2 is shown.
    EXPECT_EQ(Shown("Dcontrollabel"), "D2 controls, d is the actual column width for D2.");
}

struct Slender {
    float le;
    const char* shownLe;
    const char* ratio;
    const char* percent;
    bool passes;
};

void PrintTo(const Slender& s, std::ostream* out) { *out << s.le; }

class SlenderColumn : public ColumnReportTest, public ::testing::WithParamInterface<Slender> {};

// le/d comes from the whole inches shown: 175.2 / 3.5 = 50.06 and
// 176.4 / 3.5 = 50.4 both show "50" and pass; 178 / 3.5 = 50.86 shows "51".
TEST_P(SlenderColumn, TakesTheWholeInchesShown)
{
    const Slender& s = GetParam();
    state::ColumnResults r = SixBySix();
    r.column_le1 = 0;
    r.column_le2 = s.le;
    r.column_d1_actual = r.column_d2_actual = 3.5f;
    Fill(r);
    EXPECT_EQ(Shown("Label19"), s.shownLe);
    EXPECT_EQ(Shown("Label25"), s.ratio);
    EXPECT_EQ(Shown("Label4"), s.percent);
    ExpectStatus("Label3", s.passes);
}

INSTANTIATE_TEST_SUITE_P(AroundTheLimit, SlenderColumn,
                         ::testing::Values(Slender{175.2f, "175", "50", "100%", true},
                                           Slender{176.4f, "176", "50", "100%", true},
                                           Slender{178.0f, "178", "51", "102%", false}),
                         [](const auto& info) { return "le" + std::to_string(static_cast<int>(info.param.le * 10)); });

// Braced in both planes: D2, le "0", le/d "0" and FcE "0", which the
// results keep.
TEST_F(ColumnReportTest, ABracedColumnShowsNoBuckling)
{
    state::ColumnResults r = SixBySix();
    r.column_le1 = r.column_le2 = 0;
    r.column_cp1 = r.column_cp2 = 1;
    r.column_fc_prime = 1000;
    Fill(r);
    EXPECT_EQ(Shown("Label19"), "0");
    EXPECT_EQ(Shown("Label25"), "0");
    EXPECT_EQ(Shown("Label4"), "0%");
    EXPECT_EQ(Shown("Label29"), "0");
    ExpectStatus("Label3", true);
    EXPECT_EQ(Shown("Dcontrollabel"), "D2 controls, d is the actual column width for D2.");
    EXPECT_EQ(app.column.results.column_fce1, 0.0f);
    EXPECT_EQ(app.column.results.column_fce2, 0.0f);
}

// (4) 2x6 nailed, DF-L #2 (Fc 1350, CF 1.1), 8 ft both planes, NDS 2018:
// plane D1 (d 6.0 in., le/d 16) governs with Kf 0.6 and Cp 0.459, though
// plane D2 (d 5.5 in., le/d 17.45) is the more slender; the report shows
// the governing plane and the greater le/d, "17".
TEST_F(ColumnReportTest, ABuiltUpColumnShowsItsGoverningPlaneAndTheGreaterSlenderness)
{
    state::ColumnResults r = SixBySix();
    r.column_le1 = r.column_le2 = 96;
    r.column_d1_actual = 6.0f;
    r.column_d2_actual = 5.5f;
    r.column_fce1 = 1877;
    r.column_fce2 = 1577;
    r.column_cf1 = r.column_cf2 = 1.1f;
    r.column_cp1 = 0.459f;
    r.column_cp2 = 0.711f;
    r.column_d1_governs = -1;
    r.column_kf = 0.6f;
    r.column_fc_star = 1485;
    r.column_fc_prime = 682;
    Fill(r);
    EXPECT_EQ(Shown("Dcontrollabel"), "D1 controls, d is the actual column width for D1.");
    EXPECT_EQ(Shown("Label21"), "6");
    EXPECT_EQ(Shown("Label19"), "96");
    EXPECT_EQ(Shown("Label29"), "1877");
    EXPECT_EQ(Shown("Label39"), "1.10");
    EXPECT_EQ(Shown("Label45"), "0.46");
    EXPECT_EQ(Shown("Label33"), "0.60");
    EXPECT_EQ(Shown("Label25"), "17");
    EXPECT_EQ(Shown("Label55"), "682");
}

struct Service {
    bool wet;
    bool incised;
    const char* forE;
    const char* forFc;
    const char* titleE;
    const char* titleFc;
};

void PrintTo(const Service& s, std::ostream* out) { *out << s.wet << s.incised; }

class ServiceFactors : public ColumnReportTest, public ::testing::WithParamInterface<Service> {};

// CM for E 0.85, CM for Fc 0.8, Ci for E 0.95, Ci for Fc 0.85:
// both 0.85 x 0.95 = 0.8075 and 0.8 x 0.85 = 0.68. Each box is titled by
// the factor it shows: an incised column's are its incising factors.
TEST_P(ServiceFactors, FollowTheWetAndIncisedBoxes)
{
    const Service& s = GetParam();
    Tick("cWetButton", s.wet);
    Tick("ColIncised", s.incised);
    state::ColumnResults r = SixBySix();
    r.column_cm_for_e = 0.85f;
    r.column_cm_for_fc = 0.8f;
    r.column_ci_for_e = 0.95f;
    r.column_ci_for_fc = 0.85f;
    Fill(r);
    EXPECT_EQ(Shown("Label35"), s.forE);
    EXPECT_EQ(Shown("Label37"), s.forFc);
    EXPECT_EQ(Shown("Label34"), s.titleE);
    EXPECT_EQ(Shown("Label36"), s.titleFc);
}

INSTANTIATE_TEST_SUITE_P(WetAndIncised, ServiceFactors,
                         ::testing::Values(Service{true, true, "0.81", "0.68", "CmCiE", "CmCiFc"},
                                           Service{true, false, "0.85", "0.80", "Wet CmE", "Wet CmFc"},
                                           Service{false, true, "0.95", "0.85", "CiE", "CiFc"},
                                           Service{false, false, "0.85", "0.80", "Wet CmE", "Wet CmFc"}),
                         [](const auto& info) {
                             return std::string(info.param.wet ? "Wet" : "Dry") +
                                    (info.param.incised ? "Incised" : "Plain");
                         });

// The titles go with the boxes as they are at each report: back to the wet
// service factors once the column is no longer incised.
TEST_F(ColumnReportTest, TheFactorTitlesFollowEachReport)
{
    Tick("ColIncised", true);
    Fill(SixBySix());
    EXPECT_EQ(Shown("Label34"), "CiE");
    Tick("ColIncised", false);
    Fill(SixBySix());
    EXPECT_EQ(Shown("Label34"), "Wet CmE");
    EXPECT_EQ(Shown("Label36"), "Wet CmFc");
}

struct Stress {
    float actual;
    float allowable;
    const char* percent;
    bool passes;
};

void PrintTo(const Stress& s, std::ostream* out) { *out << s.actual << "/" << s.allowable; }

class StressCheck : public ColumnReportTest, public ::testing::WithParamInterface<Stress> {};

// Equal stresses pass at "100%"; 700 / 694 = 100.9 % fails; a ratio below
// one half per cent shows no digits (2 / 694 = 0.29 %).
TEST_P(StressCheck, JudgesTheActualAgainstTheAllowableStress)
{
    const Stress& s = GetParam();
    state::ColumnResults r = SixBySix();
    r.column_fc_actual = s.actual;
    r.column_fc_prime = s.allowable;
    Fill(r);
    EXPECT_EQ(Shown("Label57"), s.percent);
    ExpectStatus("Label56", s.passes);
}

INSTANTIATE_TEST_SUITE_P(AroundTheAllowable, StressCheck,
                         ::testing::Values(Stress{694, 694, "100%", true}, Stress{700, 694, "101%", false},
                                           Stress{2, 694, "%", true}),
                         [](const auto& info) { return "fc" + std::to_string(static_cast<int>(info.param.actual)); });

TEST_F(ColumnReportTest, AnEBelowOneMillionShowsWithoutALeadingZero)
{
    state::ColumnResults r = SixBySix();
    r.column_e_prime = 0.9e6f;
    r.column_kce = 0.3f;
    Fill(r);
    EXPECT_EQ(Shown("Label43"), ".9");
}

// A fault while the report fills (here Fc' 0 in the ratio) ends it after its
// message: no figure stands and the record stays out of reach.
TEST_F(ColumnReportTest, AFaultInTheFillLeavesTheReportBlank)
{
    FillReportWith("x");
    MakeRecordReachable();
    state::ColumnResults r = SixBySix();
    r.column_fc_prime = 0;
    app.column.results = r;
    platform.ExpectMessage({platform::MsgAnswer::Ok, std::string("Error calculating column adjustment factors"),
                            "Kelvorin", platform::MsgIcon::None});
    columns::ColumnCheckEnd end{};
    Run([&] { end = columns::FillReportTrapped(app, Form20()); });
    EXPECT_EQ(end, columns::ColumnCheckEnd::Failed);
    EXPECT_TRUE(ReportBlank());
    EXPECT_FALSE(RecordReachable());
    EXPECT_TRUE(UpdateBold());
}

}  // namespace
}  // namespace kelvorin::testing
