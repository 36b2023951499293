// The record's four statuses, their ratios and its "Status:" line are the
// stud verdict's, judged on the unrounded results, never on the rounded
// captions: an le/d of 50.4 shows "50" and fails (the check fails above 50),
// an index of 1.004 shows "1.00" and fails (above 1.0), fb equal to FbE
// fails (the check fails at equality), P equal to the allowable load passes.
// Ratios: 50.4 / 50 = 100.8 % -> "101 %"; 1.004 / 1.0 -> "100 %";
// fb = FbE -> "100 %"; P = P allowed: fc 3002.48 / 5.25 = 571.90 over the
// same 571.90 -> "100 %".
//
// fc at or above FcE (H 12, "2x" x "4", Fb 900, Fc 1350, E 1.6, spacing
// 16, P 1500, wind A 20 psf from 0 to 12, CD 0.9 / 1.6, NDS 2018):
// le/d = 144 / 3.5 = 41.143, FcE = 1.6E6 x 0.3653 x 0.822 / 41.143^2 = 283.8 psi,
// fc = 1500 / 5.25 = 285.7 psi > FcE; P 1500 < P allowed 1580: the index
// (-112.7 as the formula gives it) is not formed: "--" for it and its
// ratio, "Fails", "Status: Not Adequate".

#include "stud_record_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr forms::Color kDarkRed{192, 0, 0};

struct VerdictCase {
    const char* name;
    void (*change)(state::StudColumnResults&);
    const char* status_label;
    const char* actual_label;
    const char* actual;  // as displayed
    const char* status;
    const char* ratio_label;
    const char* ratio;
    const char* overall;
};

class StudRecordVerdict : public StudRecordTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(StudRecordVerdict, StatusAndRatioFromTheUnroundedValues)
{
    const VerdictCase& c = GetParam();
    c.change(app.stud.results);
    ShowRecord();
    EXPECT_EQ(Caption(c.actual_label), c.actual);
    EXPECT_EQ(Caption(c.status_label), c.status);
    EXPECT_EQ(Record().Ctl(c.status_label).ForeColor(),
              std::string_view(c.status) == "Ok" ? forms::kBlack : kDarkRed);
    EXPECT_EQ(Caption(c.ratio_label), c.ratio);
    EXPECT_EQ(Caption("Label49"), c.overall);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StudRecordVerdict,
    ::testing::Values(
        VerdictCase{"LeOverD50_4", [](state::StudColumnResults& r) { r.stud_le_over_d = 50.4f; }, "Label100",
                    "Label92", "50", "Fails", "Label104", "101 %", "Status: Not Adequate"},
        VerdictCase{"LeOverD50", [](state::StudColumnResults& r) { r.stud_le_over_d = 50.0f; }, "Label100",
                    "Label92", "50", "Ok", "Label104", "100 %", "Status: Adequate"},
        VerdictCase{"Index1_004", [](state::StudColumnResults& r) { r.stud_interaction = 1.004f; }, "Label103",
                    "Label95", "1.00", "Fails", "Label107", "100 %", "Status: Not Adequate"},
        VerdictCase{"Index1", [](state::StudColumnResults& r) { r.stud_interaction = 1.0f; }, "Label103",
                    "Label95", "1.00", "Ok", "Label107", "100 %", "Status: Adequate"},
        VerdictCase{"FbEqualsFbE", [](state::StudColumnResults& r) { r.stud_fb_actual = r.stud_fbe; }, "Label102",
                    "Label94", "4697", "Fails", "Label106", "100 %", "Status: Not Adequate"},
        VerdictCase{"PEqualsAllowed",
                    [](state::StudColumnResults& r) {
                        r.stud_p = r.stud_p_allow;
                        r.stud_fc_actual = 571.90079f;
                    },
                    "Label101", "Label93", "572", "Ok", "Label105", "100 %", "Status: Adequate"}),
    [](const auto& info) { return std::string(info.param.name); });

using StudRecordIndex = StudRecordTest;

TEST_F(StudRecordIndex, FcAtOrAboveFcEFailsWithoutAnIndex)
{
    for (const float fce : {283.8f, 285.71429f}) {
        SCOPED_TRACE(fce);
        state::StudColumnResults& r = app.stud.results;
        r.stud_le_over_d = 41.142857f;
        r.stud_p = 1500;
        r.stud_fc_actual = 285.71429f;
        r.stud_fce = fce;
        r.stud_p_allow = 1580;
        r.stud_interaction = -112.7f;
        ReturnToRecord();
        EXPECT_EQ(Caption("Label95"), "--");
        EXPECT_EQ(Caption("Label107"), "--");
        EXPECT_EQ(Caption("Label103"), "Fails");
        EXPECT_EQ(Caption("Label101"), "Ok");
        EXPECT_EQ(Caption("Label49"), "Status: Not Adequate");
    }
}

}  // namespace
}  // namespace kelvorin::testing
