// The rows of the shape table that hold no shape: the tubes' placeholder
// "xx" (between T 10x 4x 1/4 and T 10x 4x 5/16, no depth, no properties)
// and the double plates' row after (2) PL 15-1/2x 1 (nothing at all). A
// list that walks that far passes over them without a message and lists
// the same shapes as before them and after.
//
// Deflections by the program's formula 0.013 W L^3 / (E I), E 29.0E6 psi,
// limits L/240 total and L/360 live.
//
// Tubes, 20 ft (240 in.), 1,000 plf (600 live), Fy 46 ksi: F'b 27,600,
//   F'v 18,400 psi. M = (1,000 + w) 400 / 8, SReq = 12 M / 27,600 = 21.7
//   + 0.0217 w, 22.0 to 23.0 in^3. Live: I >= 0.013 x 600 x 20 x 240^3 /
//   (29E6 x 0.667) = 111.5 in^4; total: I >= 0.013 (1,000 + w) 20 x 240^3 /
//   (29E6 x 1.0) = 0.1239 (1,000 + w), 126 to 131 in^4. Shear is far
//   below: V = 20 (1,000 + w) / 2 <= 10,600 lb over d x 2t >= 3.75 in^2.
//   Every tube up to T 9x 6x 3/8 (Ix 112 < 128.5) is too flexible; then
//     T 9x 6x 1/2   w 45.45  Ix 139  Sx 30.8  (needs 129.8, 22.7)   listed
//     T 10x 4x 3/16, 1/4 (Ix 61.7, 79.3), "xx", T 10x 4x 5/16, 3/8 (95.5,
//       110) too flexible
//     T 10x 4x 1/2  w 42.05  Ix 136  (needs 129.4)                  listed
//     T 10x 6x 3/16 to 5/16 (79.8, 103, 125 < 128) fail; 3/8 (145), 1/2
//       (181) listed; T 10x 8x 3/16, 1/4 (97.9, 127 < 127.8) fail; 5/16
//       (154), 3/8, 1/2 listed; T 12x 4x 3/16, 1/4 (98.2, 127 < 127.3)
//       fail; 5/16 (153), 3/8, 1/2, 5/8 listed; T 12x 6x 1/4 (161) to
//       1/2 listed; T 12x 8x 1/4 (196) the sixteenth.
// Double plates, 14 ft (168 in.), 2,500 plf (1,500 live), Fy 36 ksi: F'b
//   23,760 psi at any bracing; M = (2,500 + w) 196 / 8, SReq = 12 M /
//   23,760 = 30.93 + 0.0124 w, 31.0 to 33.0 in^3; deflections and shear
//   (V = 7 (2,500 + w) over d x 2t) are far inside once Sx is reached.
//     (2) PL 11x 3/4 Sx 30.25 < 31.78; (2) PL 11x 1 Sx 40.33 >= 32.01
//     (2) PL 13-1/2x 1/2 30.38 < 31.69; 5/8 37.97 >= 31.83; 1 listed
//     (2) PL 15-1/2x 3/8 30.03 < 31.63; 1/2 40.04 >= 31.80; 5/8, 3/4, 1
//     the empty row, then (2) PL 17-1/2x 1/4 25.52 < 31.59; 3/8 38.28
//       >= 31.77 and the thicker ones
//     (2) PL 19-1/2x 1/4 Sx 31.69 >= SReq (2,558.68 x 196 / 8 x 12 /
//       23,760 = 31.66), 3/8, 1/2, 5/8: the sixteenth.

#include <gtest/gtest.h>

#include "steel/candidate_list.h"
#include "steel/steel_fixture.h"

namespace kelvorin::testing {
namespace {

struct PlaceholderCase {
    const char* what;
    const char* option;
    const char* span;
    const char* load;
    const char* live;
    std::vector<std::string> listed;
};

class PlaceholderRowTest : public SteelTest, public ::testing::WithParamInterface<PlaceholderCase> {};

TEST_P(PlaceholderRowTest, TheListPassesOverARowWithoutAShape)
{
    const PlaceholderCase& c = GetParam();
    Family(c.option);
    SimpleBeam(c.span, c.load, c.live);
    Unbraced("0");
    Run([&] { Form1().Show(); });
    forms::user::Click(Form1().Ctl("CmdOK"));
    ASSERT_TRUE(Showing("Form22"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Listed(), c.listed);

    // Built again: no fault is reported.
    steel::CandidateListRun run;
    Run([&] {
        for (std::int16_t i = 0; i < 16; ++i) Form22().Ctl("StlPick", i).SetCaption("");
        run = steel::LoadUp22(app);
    });
    EXPECT_FALSE(run.row_faulted);
    EXPECT_EQ(run.listed, 16);
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Families, PlaceholderRowTest,
    ::testing::Values(
        PlaceholderCase{"Tubes", "TUbutton", "20", "1000", "600",
                        {"T 9x 6x 1/2", "T 10x 4x 1/2", "T 10x 6x 3/8", "T 10x 6x 1/2", "T 10x 8x 5/16",
                         "T 10x 8x 3/8", "T 10x 8x 1/2", "T 12x 4x 5/16", "T 12x 4x 3/8", "T 12x 4x 1/2",
                         "T 12x 4x 5/8", "T 12x 6x 1/4", "T 12x 6x 5/16", "T 12x 6x 3/8", "T 12x 6x 1/2",
                         "T 12x 8x 1/4"}},
        PlaceholderCase{"DoublePlates", "DblPLbutton", "14", "2500", "1500",
                        {"(2) PL 11x 1", "(2) PL 13-1/2x 5/8", "(2) PL 13-1/2x 1", "(2) PL 15-1/2x 1/2",
                         "(2) PL 15-1/2x 5/8", "(2) PL 15-1/2x 3/4", "(2) PL 15-1/2x 1", "(2) PL 17-1/2x 3/8",
                         "(2) PL 17-1/2x 1/2", "(2) PL 17-1/2x 5/8", "(2) PL 17-1/2x 3/4", "(2) PL 17-1/2x 1",
                         "(2) PL 19-1/2x 1/4", "(2) PL 19-1/2x 3/8", "(2) PL 19-1/2x 1/2", "(2) PL 19-1/2x 5/8"}}),
    [](const ::testing::TestParamInfo<PlaceholderCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kelvorin::testing
