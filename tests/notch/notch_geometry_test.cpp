// The notch geometry on the tool: the minimum dn beside dn, the dn and e
// statuses, the depth box's check, the notch type's controls, the edition
// and the dn tool, by hand:
//   sawn d = 11.25: 3/4 d = 8.4375, shown 8.44
//   glu-lam tension: d = 40: 0.9 d = 36 < d - 3 = 37 ("d-3in.", 37.0);
//     d = 30: 0.9 d = 27 = d - 3 ("9/10d", 27.0)
//   dn tool, t = 3.5, rp = 6 per 12 (tan a = 0.5, cos a = 0.894427),
//   d = 11.25:
//     rd = 5.5:  dn = 1.75 + 5.5 / 0.894427 = 7.8992 ("7.9"),
//                e = (11.25 - 7.8992) / 0.5 = 6.7016 ("6.7")
//     rd = 9.25: dn = 1.75 + 10.3418 = 12.0918 > d: dn shows d ("11.25"),
//                e < 0 shows "0"
//     rd = 3.5 at 45 degrees, or 12 per 12: dn = 3.5 x 1 + 3.5 x sqrt 2 =
//                8.4497 ("8.45"), e = (11.25 - 8.4497) / 1 = 2.8003 ("2.8")

#include <gtest/gtest.h>

#include "notch_calc_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::ExpectedMessage;
using platform::MsgAnswer;
using platform::MsgIcon;

// The red used for failing statuses, compared against ForeColor below.
constexpr forms::Color kEntryRed{192, 0, 0};

TEST_F(NotchCalcTest, MinimumDnFollowsTheDepth)
{
    OpenTool();
    Enter("depthtextbox", "11.25");
    EXPECT_EQ(Caption("DnMinimum"), "3/4d = Minimum dn = 8.44 in.");
    // The stored minimum is the unrounded 0.75 x 11.25 = 8.4375, not the 8.44 shown in the
    // caption.
    EXPECT_EQ(app.notch.dn_min_in, 8.4375);
    // An empty depth empties the caption; the minimum of the last depth stays.
    Enter("depthtextbox", "");
    EXPECT_EQ(Caption("DnMinimum"), "");
    EXPECT_EQ(app.notch.dn_min_in, 8.4375);
}

// Position 1 is the round member: the breadth box copies each depth entered. With the wet-use box
// clicked, the caption and factor follow the depth: 10 gives TIMBER at 1.0, 4.5 gives DIMENSION at
// 0.97.
TEST_F(NotchCalcTest, RoundMemberDepthIsItsBreadth)
{
    OpenTool();
    Choose("MemberListBox", 1);
    forms::user::Click(Tool("WetUseCheckbox"));
    Enter("depthtextbox", "10");
    EXPECT_EQ(Tool("breadthtextbox").Text(), "10");
    EXPECT_EQ(Caption("Label21"), "psi, TIMBER");
    EXPECT_EQ(Caption("WetUseCheckbox"), "Wet Use Factor = 1.0");
    Enter("depthtextbox", "4.5");
    EXPECT_EQ(Tool("breadthtextbox").Text(), "4.5");
    EXPECT_EQ(Caption("Label21"), "psi, DIMENSION");
    EXPECT_EQ(Caption("WetUseCheckbox"), "Wet Use Factor = 0.97");
}

// Member 2 with notch 2 enables the setback check. e = 40 fails against 3 x 12 = 36 and passes
// against 3 x 14 = 42 without e being re-entered, so the check reruns on a depth change; notch
// position 1 empties the label.
TEST_F(NotchCalcTest, SetbackStatusFollowsTheDepthOfAGlulamTaperedNotch)
{
    OpenTool();
    Choose("MemberListBox", 2);
    Choose("NotchListBox", 2);
    Enter("depthtextbox", "12");
    Enter("eTextbox", "40");  // 3d = 36
    EXPECT_EQ(Caption("eAdequateLabel"), "> 3d  N.G.!");
    EXPECT_EQ(Tool("eAdequateLabel").ForeColor(), kEntryRed);
    Enter("depthtextbox", "14");  // 3d = 42
    EXPECT_EQ(Caption("eAdequateLabel"), "< 3d  OK");
    EXPECT_EQ(Tool("eAdequateLabel").ForeColor(), forms::kBlack);
    Choose("NotchListBox", 1);
    EXPECT_EQ(Caption("eAdequateLabel"), "");
}

// d is text because it is typed into the depth box; dn_min is the stored value expected
// afterwards.
struct DeepGlulamCase {
    const char* name;
    const char* d;
    const char* caption;
    double dn_min;
};

// Used with the Forty and Thirty rows, whose minimums are worked in this file's opening comment.
class DeepGlulamTest : public NotchCalcTest, public ::testing::WithParamInterface<DeepGlulamCase> {};

// Member position 2 with notch position 0 gives the glu-lam tension rule, which takes the larger
// of 9/10 d and d - 3.
TEST_P(DeepGlulamTest, TensionNotchTakesTheThreeInchLimit)
{
    const DeepGlulamCase& c = GetParam();
    OpenTool();
    Choose("MemberListBox", 2);
    Choose("NotchListBox", 0);
    Enter("depthtextbox", c.d);
    EXPECT_EQ(Caption("DnMinimum"), c.caption);
    EXPECT_DOUBLE_EQ(app.notch.dn_min_in, c.dn_min);
}

INSTANTIATE_TEST_SUITE_P(Depths, DeepGlulamTest,
                         ::testing::Values(DeepGlulamCase{"Forty", "40", "d-3in. = Minimum dn = 37.0 in.", 37},
                                           DeepGlulamCase{"Thirty", "30", "9/10d = Minimum dn = 27.0 in.", 27}),
                         [](const ::testing::TestParamInfo<DeepGlulamCase>& info) { return info.param.name; });

// Against d = 11.25 and a minimum of 8.4375: dn equal to d reads "dn = d", and 12, which is above
// d, still reads "> Min  OK". The minimum itself passes, 8.43 fails in red, and an empty dn
// empties the status.
TEST_F(NotchCalcTest, DnStatusAgainstTheMinimumAndTheDepth)
{
    OpenTool();
    Enter("depthtextbox", "11.25");
    const struct {
        const char* dn;
        const char* status;
        forms::Color color;
    } cases[] = {{"11.25", "dn = d", forms::kBlack},
                 {"12", "> Min  OK", forms::kBlack},
                 {"8.4375", "> Min  OK", forms::kBlack},
                 {"8.43", "< Min N.G.!", kEntryRed},
                 {"", "", kEntryRed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dn);
        Enter("dnTextbox", c.dn);
        EXPECT_EQ(Caption("DNadequateLabel"), c.status);
        // The colour is checked only when a status shows, because an empty label's colour is not
        // expected to be anything in particular.
        if (*c.status != '\0') {
            EXPECT_EQ(Tool("DNadequateLabel").ForeColor(), c.color);
        }
    }
}

// "0." and "0" are taken silently. A lone "." brings the fraction hint and is emptied; "-2" brings
// the numeric warning but stays, with the caret at 1. Each rejection beeps once, giving two beeps.
TEST_F(NotchCalcTest, DepthBoxTakesZeroesAndEmptiesALonePoint)
{
    OpenTool();
    Enter("depthtextbox", "0.");
    Enter("depthtextbox", "0");
    EXPECT_TRUE(platform.messages().empty());
    platform.ExpectMessage({MsgAnswer::Ok,
                            "Please enter fractions less than One with Zero and then the decimal point.  Example: 0.75",
                            "Tessivane", MsgIcon::Exclamation});
    Enter("depthtextbox", ".");
    EXPECT_EQ(Tool("depthtextbox").Text(), "");
    platform.ExpectMessage({MsgAnswer::Ok, "Please enter a valid numeric value.", "Tessivane", MsgIcon::Exclamation});
    Enter("depthtextbox", "-2");
    EXPECT_EQ(Tool("depthtextbox").Text(), "-2");
    EXPECT_EQ(Tool("depthtextbox").SelStart(), 1);
    EXPECT_EQ(platform.beeps(), 2);
}

// Each notch position sets its own entries: 0 disables e and rd and hides the degrees toggle, 1
// enables e, disables t and swaps images, and 2 enables rp and shows the toggle and the "Complete
// Entries" prompt.
TEST_F(NotchCalcTest, NotchTypeSetsUpItsEntries)
{
    OpenTool();
    Choose("NotchListBox", 0);
    EXPECT_FALSE(Tool("eTextbox").Enabled());
    EXPECT_FALSE(Tool("rdTextbox").Enabled());
    EXPECT_FALSE(Tool("RPtoDegreeCmd").Visible());
    EXPECT_TRUE(Tool("ImageTensionNotch").Visible());
    Choose("NotchListBox", 1);
    EXPECT_TRUE(Tool("eTextbox").Enabled());
    EXPECT_FALSE(Tool("tTextbox").Enabled());
    EXPECT_TRUE(Tool("ImageCompressionNotch").Visible());
    EXPECT_FALSE(Tool("ImageTensionNotch").Visible());
    Choose("NotchListBox", 2);
    EXPECT_TRUE(Tool("rpTextbox").Enabled());
    EXPECT_TRUE(Tool("RPtoDegreeCmd").Visible());
    EXPECT_TRUE(Tool("Label14").Visible());
    EXPECT_TRUE(Tool("ImageTaperedNotch").Visible());
}

// With no depth entered, choosing a notch type leaves both the caption and the stored minimum at
// their empty, zero state.
TEST_F(NotchCalcTest, NotchTypeWithNoDepthLeavesNoMinimum)
{
    OpenTool();
    Choose("NotchListBox", 1);
    EXPECT_EQ(Caption("DnMinimum"), "");
    EXPECT_EQ(app.notch.dn_min_in, 0);
}

// The boxes are filled under position 2, then position 1 is chosen: all five boxes empty and the
// stored dn and angle return to 0.
TEST_F(NotchCalcTest, NotchTypeEmptiesDnAndTheToolsBoxes)
{
    OpenTool();
    Choose("NotchListBox", 2);
    Enter("depthtextbox", "11.25");
    Enter("rdTextbox", "5.5");
    Enter("tTextbox", "3.5");
    Enter("rpTextbox", "6");
    Choose("NotchListBox", 1);
    for (const char* box : {"dnTextbox", "eTextbox", "tTextbox", "rdTextbox", "rpTextbox"}) {
        EXPECT_EQ(Tool(box).Text(), "") << box;
    }
    EXPECT_EQ(app.notch.dn_in, 0);
    EXPECT_EQ(app.notch.angle_deg, 0);
}

// rd is typed; dn and e are the texts the dn tool is expected to write into their boxes.
struct RafterCase {
    const char* name;
    const char* rd;
    const char* dn;
    const char* e;
};

class DnToolTest : public NotchCalcTest, public ::testing::WithParamInterface<RafterCase> {};

// Depth, t and rp are entered first, so the rd entry is the last input the tool needs; the angle
// is atan(6 / 12) = 26.5651 degrees.
TEST_P(DnToolTest, SixInTwelveOverAThreeAndAHalfInchWall)
{
    const RafterCase& c = GetParam();
    OpenTool();
    Choose("NotchListBox", 2);
    Enter("depthtextbox", "11.25");
    Enter("tTextbox", "3.5");
    Enter("rpTextbox", "6");
    Enter("rdTextbox", c.rd);
    EXPECT_EQ(Tool("dnTextbox").Text(), c.dn);
    EXPECT_EQ(Tool("eTextbox").Text(), c.e);
    EXPECT_NEAR(app.notch.angle_deg, 26.5651, 1e-4);
}

// Shallow: 7.8992 shows "7.9" and 6.7016 shows "6.7", so trailing zeros are dropped. Deeper:
// 12.0918 exceeds d, dn shows 11.25 and the negative e shows "0".
INSTANTIATE_TEST_SUITE_P(Rafters, DnToolTest,
                         ::testing::Values(RafterCase{"Shallow", "5.5", "7.9", "6.7"},
                                           RafterCase{"DeeperThanTheMember", "9.25", "11.25", "0"}),
                         [](const ::testing::TestParamInfo<RafterCase>& info) { return info.param.name; });

// At 12 per 12 (45 degrees), dn = 3.5 + 3.5 sqrt 2 = 8.4497 ("8.45") and e = 11.25 - 8.4497 =
// 2.8003 ("2.8").
TEST_F(NotchCalcTest, FortyFiveDegreesIsTwelveInTwelve)
{
    OpenTool();
    Choose("NotchListBox", 2);
    Enter("depthtextbox", "11.25");
    Enter("tTextbox", "3.5");
    Enter("rdTextbox", "3.5");
    Enter("rpTextbox", "12");
    EXPECT_EQ(Tool("dnTextbox").Text(), "8.45");
    EXPECT_EQ(Tool("eTextbox").Text(), "2.8");

    // Toggling to degrees empties rp, zeroes the angle and sets degrees_flag to -1.
    forms::user::Click(Tool("RPtoDegreeCmd"));
    EXPECT_EQ(Caption("RPtoDegreeCmd"), "in Degrees <>");
    EXPECT_EQ(Tool("rpTextbox").Text(), "");
    EXPECT_EQ(app.notch.angle_deg, 0);
    EXPECT_EQ(app.notch.degrees_flag, -1);
    // dn is emptied first, so the 8.45 checked after rp = 45 must have been written again by the
    // tool.
    Enter("dnTextbox", "");
    Enter("rpTextbox", "45");
    EXPECT_EQ(Tool("dnTextbox").Text(), "8.45");
    EXPECT_EQ(Tool("eTextbox").Text(), "2.8");
    // A 45 degree entry is stored as rise per 12: tan 45 x 12 = 12.
    EXPECT_NEAR(app.notch.rp_per12, 12, 1e-9);

    forms::user::Click(Tool("RPtoDegreeCmd"));
    EXPECT_EQ(Caption("RPtoDegreeCmd"), "to 12 Pitch <>");
    EXPECT_EQ(app.notch.degrees_flag, 0);
}

// At rp = 0 the tool writes dn = 5.5 / cos 0 = 5.5, then the setback's division by tan 0 raises
// the "Kelvorin" error, and e stays empty.
TEST_F(NotchCalcTest, AFlatRafterWritesDnAndThenReportsTheSetback)
{
    OpenTool();
    Choose("NotchListBox", 2);
    Enter("depthtextbox", "11.25");
    Enter("tTextbox", "3.5");
    Enter("rdTextbox", "5.5");
    platform.ExpectMessage(
        {MsgAnswer::Ok, "Error at Dn (depth of notch) calculation.", "Kelvorin", MsgIcon::Exclamation});
    Enter("rpTextbox", "0");
    EXPECT_EQ(Tool("dnTextbox").Text(), "5.5");
    EXPECT_EQ(Tool("eTextbox").Text(), "");
}

// The tool opens on 2018. Choosing 2024 clears and disables NoSplitCheckbox and disables Chbutton.
// Clearing the selection in code warns "No NDS year selected." and keeps the year 2012.
TEST_F(NotchCalcTest, EditionSetsTheYearAndClearsTheShearFactor)
{
    OpenTool();
    EXPECT_EQ(app.notch.nds_year, 2018);
    Choose("NDSyearList", 3);
    EXPECT_EQ(app.notch.nds_year, 2024);
    EXPECT_EQ(Tool("NoSplitCheckbox").Value(), 0);
    EXPECT_FALSE(Tool("NoSplitCheckbox").Enabled());
    EXPECT_FALSE(Tool("Chbutton").Enabled());
    Choose("NDSyearList", 2);
    EXPECT_EQ(app.notch.nds_year, 2012);
    platform.ExpectMessage({MsgAnswer::Ok, "No NDS year selected.", "Kelvorin", MsgIcon::None});
    Run([&] { Tool("NDSyearList").SetListIndex(-1); });
    EXPECT_EQ(app.notch.nds_year, 2012);
}

// A compression notch is entered with e = 4. Typing 5 into each geometry box after a calculation
// clears the results; the box is then restored so the next Calculate in the loop succeeds.
TEST_F(NotchCalcTest, EveryGeometryChangeClearsTheResults)
{
    NotchEntries n;
    n.notch = 1;
    n.e = "4";
    EnterNotch(n);
    const struct {
        const char* box;
        const char* entry;
    } entries[] = {{"depthtextbox", "11.25"}, {"dnTextbox", "9"}, {"eTextbox", "4"}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.box);
        Calculate();
        ASSERT_TRUE(ResultsReady());
        Enter(entry.box, "5");
        ExpectNoResults();
        Enter(entry.box, entry.entry);
    }
}

}  // namespace
}  // namespace kelvorin::testing
