// "OK Calculate" completes or shows nothing: each mended fault of the run,
// on the sawn member of the hand cases (b = 3.5, d = 11.25, dn = 9,
// Fv = 180, V = 2000: Fv' 180.0, Vr' = 0.64 x 180 x 0.666667 x 31.5 =
// 2419.20, "2419").
//   dn = 12 > d: full depth, dn taken as d = 11.25: An = 3.5 x 11.25 =
//     39.375 ("39.38"), Vr' = (11.25/11.25)^2 x 120.00006 x 39.375 = 4725.00
//     ("4725"); the old b dn = 42 and (12/11.25)^2 would give 5734.
//   A ticked no-splits box under NDS 2018 still gives Ch = 1: Fv' 180.0,
//     not 360.
//   b = d = 1e300 with dn = 9e299: An = 9e599 is beyond a double.
//   b = d = 1e7, dn = 9e6, Fv = 1e300: An = 9e13 is a number, but
//     Vr' = 0.81 x 1e300 x 0.666667 x 9e13 = 4.9e313 is beyond a double.

#include <gtest/gtest.h>

#include "notch_calc_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::ExpectedMessage;
using platform::MsgAnswer;
using platform::MsgIcon;

constexpr const char* kRunFailed = "Error: Notch requirements could not be calculated.";

TEST_F(NotchCalcTest, NoEditionSelectedComputesNothing)
{
    app.nds.SetFlag(state::Nds::E1997, -1);
    app.notch.nds_year = 2018;  // an earlier opening's edition does not stand in
    EnterNotch({});
    ASSERT_EQ(Tool("NDSyearList").ListIndex(), -1);
    platform.ExpectMessage({MsgAnswer::Ok, "No NDS year selected."});
    Calculate();
    ExpectNoResults();
}

TEST_F(NotchCalcTest, NoNotchTypeLeavesNoResultsOfAnEarlierRun)
{
    EnterNotch({});
    Calculate();
    ASSERT_TRUE(ResultsReady());
    Run([&] { Tool("NotchListBox").SetListIndex(-1); });
    Enter("dnTextbox", "9");  // the notch type handler empties it
    platform.ExpectMessage({MsgAnswer::Ok, "Error at Calc selection, OK Cmd", "Tessivane", MsgIcon::None});
    Calculate();
    ExpectNoResults();
}

TEST_F(NotchCalcTest, NoMemberTypeLeavesNoResults)
{
    EnterNotch({});
    Run([&] { Tool("MemberListBox").SetListIndex(-1); });
    // The entries stand as typed; only the member type is missing.
    Run([&] {
        Tool("breadthtextbox").SetText("3.5");
        Tool("depthtextbox").SetText("11.25");
        Tool("SpecieCombo").SetText("Hem-Fir");
        Tool("Fvtextbox").SetText("180");
        Tool("dnTextbox").SetText("9");
    });
    platform.ExpectMessage({MsgAnswer::Ok, kRunFailed, "Kelvorin", MsgIcon::Exclamation});
    Calculate();
    ExpectNoResults();
}

TEST_F(NotchCalcTest, DnBeyondTheDepthIsTakenAsTheDepth)
{
    NotchEntries n;
    n.dn = "12";
    EnterNotch(n);
    platform.ExpectMessage({MsgAnswer::Ok,
                            "The value for Dn (depth remaining at notch) is greater than the member depth. Beam is "
                            "full depth at the critical shear point.",
                            "Tessivane", MsgIcon::None});
    Calculate();
    EXPECT_EQ(Caption("AnLabel"), "39.38");
    EXPECT_EQ(Caption("CriticalfvLabel"), "4725");
    EXPECT_EQ(app.notch.dn_in, 11.25);
    EXPECT_TRUE(ResultsReady());
}

TEST_F(NotchCalcTest, TheNoSplitsBoxDoublesNothingUnderTheOfferedEditions)
{
    EnterNotch({});
    Run([&] { Tool("NoSplitCheckbox").SetValue(std::int16_t{1}); });
    Calculate();
    EXPECT_EQ(Caption("AdjFvLabel"), "180.0");
    EXPECT_EQ(Caption("CriticalfvLabel"), "2419");
    EXPECT_EQ(app.notch.shear_factor, 1);
}

struct SetbackCase {
    const char* name;
    std::int16_t notch;
    const char* e;
};

class SetbackCheckTest : public NotchCalcTest, public ::testing::WithParamInterface<SetbackCase> {};

// e must be empty or a number of at least 0 for every notch type that has
// it; the compression notch, the one that computes with e, too.
TEST_P(SetbackCheckTest, RefusedBeforeAnythingIsComputed)
{
    const SetbackCase& c = GetParam();
    // The box's own check speaks first as the text is pasted.
    platform.SetFailureHandler([](const std::string&) {});
    NotchEntries n;
    n.notch = c.notch;
    n.e = c.e;
    EnterNotch(n);
    Calculate();
    EXPECT_EQ(LastMessage().prompt, "Please enter a valid numeric value, enter a zero or leave the box blank for e. ");
    EXPECT_EQ(LastMessage().title, "Tessivane");
    EXPECT_EQ(LastMessage().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(Tool("eTextbox").HasFocus());
    ExpectNoResults();
}

INSTANTIATE_TEST_SUITE_P(Entries, SetbackCheckTest,
                         ::testing::Values(SetbackCase{"CompressionTrailingLetters", 1, "12abc"},
                                           SetbackCase{"CompressionNegative", 1, "-2"},
                                           SetbackCase{"TaperedNegative", 2, "-2"}),
                         [](const ::testing::TestParamInfo<SetbackCase>& info) { return info.param.name; });

TEST_F(NotchCalcTest, AnAreaBeyondADoubleEndsTheRunWithNoResults)
{
    NotchEntries n;
    n.b = "1e300";
    n.d = "1e300";
    n.dn = "9e299";
    EnterNotch(n);
    platform.ExpectMessage({MsgAnswer::Ok, kRunFailed, "Kelvorin", MsgIcon::Exclamation});
    Calculate();
    ExpectNoResults();
}

TEST_F(NotchCalcTest, AnAllowableShearBeyondADoubleIsTheTensionRoutinesFault)
{
    NotchEntries n;
    n.b = "1e7";
    n.d = "1e7";
    n.dn = "9e6";
    n.fv = "1e300";
    EnterNotch(n);
    platform.ExpectMessage(
        {MsgAnswer::Ok, "Tension notch requirements could not be calculated.", "Kelvorin", MsgIcon::Exclamation});
    Calculate();
    ExpectNoResults();
}

struct HostileCase {
    const char* name;
    const char* box;
    const char* text;
    const char* refusal;
};

class HostileEntryTest : public NotchCalcTest, public ::testing::WithParamInterface<HostileCase> {};

// Whatever is pasted, "OK Calculate" refuses the box and no figure shows.
TEST_P(HostileEntryTest, RefusedWithNoFigure)
{
    const HostileCase& c = GetParam();
    platform.SetFailureHandler([](const std::string&) {});
    EnterNotch({});
    Enter(c.box, c.text);
    Calculate();
    EXPECT_EQ(LastMessage().prompt, c.refusal);
    ExpectNoResults();
}

constexpr const char* kV = "Please enter a valid numeric value for V.";
constexpr const char* kB = "Please enter a valid numeric value for the Breadth.";
constexpr const char* kD = "Please enter a valid numeric value for the Depth.";
constexpr const char* kFv = "Please select or enter the Base Fv Value.";
constexpr const char* kDn = "Please enter a valid numeric value for Dn.";

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileEntryTest,
    ::testing::Values(HostileCase{"VTooLarge", "MaxVtextbox", "1e400", kV},
                      HostileCase{"VInfinity", "MaxVtextbox", "inf", kV},
                      HostileCase{"VNotANumber", "MaxVtextbox", "nan", kV},
                      HostileCase{"VNonAscii", "MaxVtextbox", "2\xC3\xBC", kV},
                      HostileCase{"BreadthTooLarge", "breadthtextbox", "1e400", kB},
                      HostileCase{"BreadthInfinity", "breadthtextbox", "inf", kB},
                      HostileCase{"DepthNotANumber", "depthtextbox", "nan", kD},
                      HostileCase{"DepthNonAscii", "depthtextbox", "\xC3\xBC", kD},
                      HostileCase{"FvTooLarge", "Fvtextbox", "1e400", kFv},
                      HostileCase{"FvInfinity", "Fvtextbox", "inf", kFv},
                      HostileCase{"DnTooLarge", "dnTextbox", "1e400", kDn},
                      HostileCase{"DnNotANumber", "dnTextbox", "nan", kDn}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvorin::testing

namespace kelvorin::testing {
namespace {

struct DnToolEntryCase {
    const char* name;
    const char* rd;
    const char* t;
    const char* rp;
    const char* box;
    const char* refusal;
};

class DnToolEntryTest : public NotchCalcTest, public ::testing::WithParamInterface<DnToolEntryCase> {};

// A tapered notch needs the dn tool's three entries as numbers.
TEST_P(DnToolEntryTest, EmptyEntryIsRefused)
{
    const DnToolEntryCase& c = GetParam();
    NotchEntries n;
    n.notch = 2;
    n.rd = c.rd;
    n.t = c.t;
    n.rp = c.rp;
    EnterNotch(n);
    platform.ExpectMessage({platform::MsgAnswer::Ok, c.refusal, "Tessivane", platform::MsgIcon::Exclamation});
    Calculate();
    EXPECT_TRUE(Tool(c.box).HasFocus());
    ExpectNoResults();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DnToolEntryTest,
    ::testing::Values(DnToolEntryCase{"Rd", "", "3.5", "6", "rdTextbox", "Please enter a valid numeric value for rd. "},
                      DnToolEntryCase{"T", "5.5", "", "6", "tTextbox", "Please enter a valid numeric value for t. "},
                      DnToolEntryCase{"Rp", "5.5", "3.5", "", "rpTextbox", "Please enter a valid numeric value for rp. "}),
    [](const ::testing::TestParamInfo<DnToolEntryCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kelvorin::testing
