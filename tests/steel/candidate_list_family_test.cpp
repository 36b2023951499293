// The candidate list of one beam per family: every listed size, tested
// with "OK Test", passes the verdict the report shows. The beams:
//   W  20 ft, 500 plf (300 live), unbraced 8 ft   S  16 ft, 400 (250), 6 ft
//   C  10 ft, 200 (100), braced                    MC 10 ft, 300 (200), 4 ft
//   T  12 ft, 400 (250)     PL 6 ft, 200 (100)     (2) PL 8 ft, 300 (200)

#include <gtest/gtest.h>

#include "report/report_status.h"
#include "steel/steel_fixture.h"

namespace kelvorin::testing {
namespace {

struct FamilyBeam {
    const char* what;
    const char* option;
    const char* span;
    const char* load;
    const char* live;
    const char* unbraced;
};

class CandidateFamilyTest : public SteelTest, public ::testing::WithParamInterface<FamilyBeam> {};

TEST_P(CandidateFamilyTest, EveryListedSizePassesTheReportsVerdict)
{
    const FamilyBeam& b = GetParam();
    Family(b.option);
    SimpleBeam(b.span, b.load, b.live);
    Unbraced(b.unbraced);
    CalculateSteel();
    const std::vector<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 16u);  // each beam has more passing sizes than room
    for (const std::string& size : listed) {
        OkTest(size);
        ASSERT_TRUE(Showing("Form5")) << size;
        EXPECT_TRUE(Verdict().Passes()) << size;
        EXPECT_EQ(report::ReportStatusSummary(app), "OK") << size;
        BackToSelection();
    }
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Families, CandidateFamilyTest,
                         ::testing::Values(FamilyBeam{"W", "WFbutton", "20", "500", "300", "8"},
                                           FamilyBeam{"S", "SFbutton", "16", "400", "250", "6"},
                                           FamilyBeam{"C", "CFbutton", "10", "200", "100", "0"},
                                           FamilyBeam{"MC", "MCbutton", "10", "300", "200", "4"},
                                           FamilyBeam{"T", "TUbutton", "12", "400", "250", "0"},
                                           FamilyBeam{"PL", "PLbutton", "6", "200", "100", "0"},
                                           FamilyBeam{"DblPL", "DblPLbutton", "8", "300", "200", "0"}),
                         [](const ::testing::TestParamInfo<FamilyBeam>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kelvorin::testing
