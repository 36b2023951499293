// Hostile texts in every box of the stud panel: the check completes,
// refuses or fails with "Error at Wind/Stud Ok Calc", and never stores an
// infinite or NaN figure.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studs/stud_calculation.h"
#include "studs/stud_inputs_fixture.h"

namespace kelvorin::studs {
namespace {

using testing::EightFootStud;

// Builds one accessor per text box of StudInputs so a test can overwrite any single box by its
// index. The ten single boxes come first, then three boxes for each wind load.
std::vector<std::function<std::string&(StudInputs&)>> EveryBox()
{
    std::vector<std::function<std::string&(StudInputs&)>> boxes{
        [](StudInputs& in) -> std::string& { return in.height; },
        [](StudInputs& in) -> std::string& { return in.spacing; },
        [](StudInputs& in) -> std::string& { return in.axial_plf; },
        [](StudInputs& in) -> std::string& { return in.axial_point; },
        [](StudInputs& in) -> std::string& { return in.fb; },
        [](StudInputs& in) -> std::string& { return in.fc; },
        [](StudInputs& in) -> std::string& { return in.e; },
        [](StudInputs& in) -> std::string& { return in.species; },
        [](StudInputs& in) -> std::string& { return in.axial_duration; },
        [](StudInputs& in) -> std::string& { return in.wind_duration; },
    };
    // With three wind loads the list holds 10 + 3 × 3 = 19 accessors.
    for (std::size_t load = 0; load < kWindLoadCount; ++load) {
        // The lambda captures load by value, so each accessor keeps its own slot after the loop
        // ends.
        boxes.push_back([load](StudInputs& in) -> std::string& { return in.wind[load]; });
        boxes.push_back([load](StudInputs& in) -> std::string& { return in.beg[load]; });
        boxes.push_back([load](StudInputs& in) -> std::string& { return in.end[load]; });
    }
    return boxes;
}

// Asserts that every listed result figure and every station cell is finite. ASSERT_TRUE returns
// only from this helper, so the first bad value skips the remaining checks here while the caller's
// loops go on.
void ExpectFinite(const state::StudState& stud, const std::string& where)
{
    const state::StudColumnResults& r = stud.results;
    for (float value : {r.stud_spacing_factor, r.stud_uniform_axial_load, r.stud_point_load, r.stud_p,
                        r.stud_m_max, r.stud_cf_for_fb, r.stud_cf_for_fc, r.stud_fc_cf, r.stud_cd_wind,
                        r.stud_cd_axial, r.stud_cr, r.stud_fb_prime, r.stud_a, r.stud_le_over_d, r.stud_fce,
                        r.stud_cp, r.stud_p_allow, r.stud_fc_actual, r.stud_fc_prime, r.stud_s, r.stud_fb_actual,
                        r.stud_interaction, r.stud_rb, r.stud_fbe}) {
        ASSERT_TRUE(std::isfinite(value)) << where;
    }
    for (const auto& row : stud.stations)
        for (float cell : row.cells) ASSERT_TRUE(std::isfinite(cell)) << where;
}

TEST(StudHostileInputs, NeverAnInfiniteOrNaNFigure)
{
    // The texts run past the float limit ("1e400"), sit near it ("1e38", "-1e38", "3e38") or near
    // the smallest float ("1e-45"), or are special values, negative zero, a thousands separator,
    // blanks or a 300-digit number.
    const std::vector<std::string> texts{"1e400", "nan",   "inf", "1e38", "-1e38", "3e38",  "1e-45",
                                         "-0",    "1,000", "  ",  "9999999", std::string(300, '9'), "1e30"};
    const auto boxes = EveryBox();
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        for (const std::string& text : texts) {
            // Each box and text pair starts from a fresh fixture and a fresh StudState, so only
            // that one box differs from the valid stud.
            StudInputs in = EightFootStud();
            boxes[box](in) = text;
            state::StudState stud;
            const StudCheckRun run = CheckStud(in, stud);
            // The text is cut to 12 characters so the 300-digit case keeps the failure label
            // short.
            const std::string where = "box " + std::to_string(box) + " \"" + text.substr(0, 12) + "\"";
            // Refused and completed runs have no fixed message. Only a failed run must carry this
            // exact error, both as the outcome and as the last panel step.
            if (run.outcome.end == StudCheckEnd::Failed) {
                EXPECT_EQ(run.outcome.message, "Error at Wind/Stud Ok Calc") << where;
                EXPECT_EQ(run.panel.back().text, "Error at Wind/Stud Ok Calc") << where;
            }
            // Finiteness is checked whatever the outcome, so a run that stops part way must not
            // leave an infinite or NaN figure either.
            ExpectFinite(stud, where);
        }
    }
}

// A height beyond a Single overflows when it is stored: the run fails.
TEST(StudHostileInputs, OverflowFailsTheRun)
{
    StudInputs in = EightFootStud();
    // "1e39" is above the largest float, about 3.4e38.
    in.height = "1e39";
    state::StudState stud;
    const StudCheckRun run = CheckStud(in, stud);
    EXPECT_EQ(run.outcome.end, StudCheckEnd::Failed);
    EXPECT_EQ(run.outcome.message, "Error at Wind/Stud Ok Calc");
}

// No breadth chosen: b = 0, the run ends in the error at the area's use.
TEST(StudHostileInputs, NoBreadthFailsTheRun)
{
    StudInputs in = EightFootStud();
    // A position of -1 selects no breadth.
    in.breadth_position = -1;
    state::StudState stud;
    EXPECT_EQ(CheckStud(in, stud).outcome.end, StudCheckEnd::Failed);
    in = EightFootStud();
    in.depth_position = -1;
    EXPECT_EQ(CheckStud(in, stud).outcome.end, StudCheckEnd::Failed);
}

}  // namespace
}  // namespace kelvorin::studs
