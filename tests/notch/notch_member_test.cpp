// The member side of the notch tool: the member type switch, the species
// lists, the breadth box, and the wet use, duration and shear factor
// controls with the factors their captions show.
//
// Factors by hand from the wood code's adjustment tables: wet service CM
// for shear is 0.97 for dimension lumber (under 5 in. thick), 1.0 for
// timbers (5 in. and thicker), 0.875 for glued-laminated members; load
// duration CD is 1.0 normal, 1.15 snow (two months), 1.25 seven days, 0.9
// permanent. The shear stress factor Ch of the 1991 and 1997 editions (2
// for members free of splits) is gone from the editions the tool offers,
// so Ch is 1 under every one of them.

#include <functional>

#include <gtest/gtest.h>

#include "notch_member_fixture.h"

namespace kelvorin::testing {
namespace {

using Items = std::vector<std::string>;

// Member list texts by position 0, 1 and 2. Each one starts with a space, and the list box text is
// compared to them exactly, so the space is part of what is expected.
const char* const kMemberItems[] = {" Solid Sawn, Rectangular", " Solid Sawn, Round (Log)", " Glu-Lam, Rectangular"};

// The sawn species list once the breadth reads as a timber (5 in. or more). Its sixteen names
// match the species count of both sawn member rows, with "Hem-Fir" at index 3 and "Eastern Spruce"
// at index 12.
const Items kSawnSpecies5{"Douglas Fir-Larch",   "Douglas Fir-Larch (North)", "Douglas Fir-South",
                          "Hem-Fir",             "Hem-Fir (North)",           "Red Oak",
                          "White Oak",           "Spruce-Pine-Fir",           "Spruce-Pine-Fir (South)",
                          "Southern Pine",       "Mixed Southern Pine",       "Eastern Hem-Tamarack",
                          "Eastern Spruce",      "Eastern White Pine",        "Western Cedars",
                          "Western Woods"};
// The glu-lam list, compared whole and in order; its seventeen entries match the glu-lam row's
// species count.
const Items kGlulam{"GLB 16F-v3 DF/DF", "GLB 16F-v6 DF/DF", "GLB 16F-v8 DF/DF", "GLB 20F-v3 DF/DF",
                    "GLB 20F-v7 DF/DF", "GLB 22F-v3 DF/DF", "GLB 22F-v3 DF/DF", "GLB 22F-v8 DF/DF",
                    "GLB 24F-v4 DF/DF", "GLB 24F-v8 DF/DF", "GLB 16F-v3 SP/SP", "GLB 16F-v5 SP/SP",
                    "GLB 20F-v3 SP/SP", "GLB 22F-v3 SP/SP", "GLB 24F-v3 SP/SP", "GLB 24F-v5 SP/SP",
                    "GLB 24F-v6 SP/SP"};

// Opens the tool before each test; Caption and Shown read a tool control by its name.
class NotchMemberSwitchTest : public NotchMemberTest {
protected:
    void SetUp() override
    {
        OpenTool();
    }
    std::string Caption(std::string_view control) { return Tool(control).Caption(); }
    bool Shown(std::string_view control) { return Tool(control).Visible(); }
};

// One expected form layout per member position. The position also gives the expected member_type
// and member_index; glulam_flag is -1 only for the glu-lam row and 0 otherwise.
struct MemberRow {
    const char* name;
    std::int16_t position;
    Items notches;
    bool sizes_button;
    bool breadth_enabled;
    // White where a breadth can be typed; kGrey for the log, whose breadth box is disabled.
    forms::Color breadth_back;
    // True means the circle parts show and the rectangle parts hide; false means the reverse.
    bool round_sketch;
    std::size_t species;
    // The expected Label21 caption. The sawn rows expect the dimension unit because the member
    // change empties the breadth.
    const char* unit;
    std::int16_t glulam_flag;
};

class MemberTypeTest : public NotchMemberSwitchTest, public ::testing::WithParamInterface<MemberRow> {};

TEST_P(MemberTypeTest, SetsUpTheFormForTheMember)
{
    const MemberRow& row = GetParam();
    // Another member first, so that the choice is a change.
    ChooseMember(row.position == 1 ? 0 : 1);
    // Fv and dn are filled by code, not typed, only to give the member change something to empty.
    Run([&] {
        Tool("Fvtextbox").SetText("180");
        Tool("dnTextbox").SetText("9");
    });
    // The change under test: for SawnRound it goes from 0 to 1, and for the other rows from 1 to
    // their own position.
    ChooseMember(row.position);

    EXPECT_EQ(ToolText("MemberListBox"), std::string(kMemberItems[row.position]));
    EXPECT_EQ(app.notch.member_type, row.position);
    EXPECT_EQ(app.notch.member_index, row.position);
    EXPECT_EQ(app.notch.glulam_flag, row.glulam_flag);
    // The log's list holds only the tension notch, while the other members get all three; under
    // every member the choice returns to the first entry.
    EXPECT_EQ(Tool("NotchListBox").List(), row.notches);
    EXPECT_EQ(Tool("NotchListBox").ListIndex(), 0);
    EXPECT_EQ(Tool("StdSizeCmd").Enabled(), row.sizes_button);
    EXPECT_EQ(Tool("breadthtextbox").Enabled(), row.breadth_enabled);
    EXPECT_EQ(Tool("breadthtextbox").BackColor(), forms::OptionalColor(row.breadth_back));
    // All four boxes are emptied, including the breadth box, even when it ends up disabled.
    for (const char* box : {"breadthtextbox", "depthtextbox", "Fvtextbox", "dnTextbox"})
        EXPECT_EQ(ToolText(box), "") << box;
    // Under all three members the shear factor box ends unticked and disabled, and Chbutton ends
    // disabled.
    EXPECT_EQ(Tool("NoSplitCheckbox").Value(), 0);
    EXPECT_FALSE(Tool("NoSplitCheckbox").Enabled());
    EXPECT_FALSE(Tool("Chbutton").Enabled());
    for (const char* part : {"RecShape", "bLabel", "dLabel"}) EXPECT_EQ(Shown(part), !row.round_sketch) << part;
    for (const char* part : {"Rdshape", "diamline", "diamlabel"}) EXPECT_EQ(Shown(part), row.round_sketch) << part;
    EXPECT_EQ(Tool("SpecieCombo").List().size(), row.species);
    // No species is chosen: the index is -1 and the text is empty.
    EXPECT_EQ(Tool("SpecieCombo").ListIndex(), -1);
    EXPECT_EQ(ToolText("SpecieCombo"), "");
    EXPECT_EQ(Caption("Label21"), row.unit);
}

// The back colour expected in the log's disabled breadth box.
const forms::Color kGrey{192, 192, 192};

// The row name becomes the test suffix. The two sawn rows differ in the single tension notch, the
// disabled breadth box, the size button and the round sketch.
INSTANTIATE_TEST_SUITE_P(
    EveryMember, MemberTypeTest,
    ::testing::Values(MemberRow{"SawnRectangular", 0, {"Tension Notch", "Compression Notch", "Tapered Notch"}, true,
                                true, forms::kWhite, false, 16, "psi, DIMENSION", 0},
                      MemberRow{"SawnRound", 1, {"Tension Notch"}, false, false, kGrey, true, 16, "psi, DIMENSION", 0},
                      MemberRow{"GlulamRectangular", 2, {"Tension Notch", "Compression Notch", "Tapered Notch"},
                                true, true, forms::kWhite, false, 17, "psi", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Trace: Tapered is chosen under the member the tool opens with. Glu-lam also lists three notches,
// so Tapered stays. Compression then survives the move to sawn. The log lists only Tension, so the
// index falls to 0, and going back to sawn keeps Tension, not the earlier Compression.
TEST_F(NotchMemberSwitchTest, TheNotchTypeSurvivesAMemberChangeUnlessItWasTheTensionNotchOnly)
{
    forms::user::ChooseItem(Tool("NotchListBox"), 2);
    ChooseMember(2);
    EXPECT_EQ(ToolText("NotchListBox"), "Tapered Notch");
    forms::user::ChooseItem(Tool("NotchListBox"), 1);
    ChooseMember(0);
    EXPECT_EQ(ToolText("NotchListBox"), "Compression Notch");
    ChooseMember(1);
    ChooseMember(0);
    EXPECT_EQ(ToolText("NotchListBox"), "Tension Notch");
}

TEST_F(NotchMemberSwitchTest, AMemberChangeTakesTheNotchValuesBackToZero)
{
    // Values are written straight into the stored fields, bypassing the boxes, to show which ones
    // a member change resets.
    app.notch.dn_min_in = 8.4375;
    app.notch.angle_deg = 26.57;
    app.notch.rd_in = 5.5;
    app.notch.t_in = 3.5;
    app.notch.setback_e_in = 6.7;
    app.notch.dn_in = 7.9;
    app.notch.an_in2 = 31.5;
    app.notch.rp_per12 = 6;
    app.notch.d_in = 11.25;
    app.notch.b_in = 3.5;
    ChooseMember(2);
    // All eight notch geometry fields return to exactly 0.0.
    for (double value : {app.notch.dn_min_in, app.notch.angle_deg, app.notch.rd_in, app.notch.t_in,
                         app.notch.setback_e_in, app.notch.dn_in, app.notch.an_in2, app.notch.rp_per12})
        EXPECT_EQ(value, 0.0);
    // Depth and breadth stay in the stored fields, even though SetsUpTheFormForTheMember shows
    // their boxes emptied by the same change.
    EXPECT_EQ(app.notch.d_in, 11.25);
    EXPECT_EQ(app.notch.b_in, 3.5);
}

TEST_F(NotchMemberSwitchTest, TheGlulamListHoldsSeventeenCombinations)
{
    ChooseMember(2);
    EXPECT_EQ(Tool("SpecieCombo").List(), kGlulam);
    // Glu-lam has no size class: a breadth of 6.75, which would be a timber for sawn lumber,
    // changes neither the unit caption nor the list.
    TypeInto("breadthtextbox", "6.75");
    EXPECT_EQ(Caption("Label21"), "psi");
    EXPECT_EQ(Tool("SpecieCombo").List(), kGlulam);
}

// Position 12 and the unit caption follow the breadth: 5 in. and more is a
// timber.
TEST_F(NotchMemberSwitchTest, TheBreadthDecidesTheSizeClass)
{
    struct Case {
        const char* breadth;
        const char* species12;
        const char* unit;
    };
    // A breadth of exactly 5 counts as a timber, so the boundary is inclusive. 4.9 is dimension,
    // and "d", which is not a number, also reads as dimension.
    for (const Case& c : {Case{"5", "Eastern Spruce", "psi, TIMBER"}, Case{"4.9", "Eastern Softwoods", "psi, DIMENSION"},
                          Case{"11.5", "Eastern Spruce", "psi, TIMBER"}, Case{"d", "Eastern Softwoods", "psi, DIMENSION"}}) {
        TypeInto("breadthtextbox", c.breadth);
        // at(12) throws if the list has fewer than thirteen entries, and googletest reports that
        // as a failure rather than reading past the end.
        EXPECT_EQ(Tool("SpecieCombo").List().at(12), c.species12) << c.breadth;
        EXPECT_EQ(Caption("Label21"), c.unit) << c.breadth;
    }
    // Goes back to a timber size to check the whole timber list, not only index 12.
    TypeInto("breadthtextbox", "5");
    EXPECT_EQ(Tool("SpecieCombo").List(), kSawnSpecies5);
    // None of the breadths, "d" included, raised a message box.
    EXPECT_TRUE(platform.messages().empty());
}

// Hem-Fir sits at index 3 both at 3.5 (dimension) and at 5.5 (timber), so the kept index keeps the
// same name, yet Fv must be entered again.
TEST_F(NotchMemberSwitchTest, TheSpeciesSurvivesABreadthChangeButFvIsEnteredAgain)
{
    TypeInto("breadthtextbox", "3.5");
    forms::user::ChooseItem(Tool("SpecieCombo"), 3);
    TypeInto("Fvtextbox", "150");
    TypeInto("breadthtextbox", "5.5");
    EXPECT_EQ(ToolText("SpecieCombo"), "Hem-Fir");
    EXPECT_EQ(Tool("SpecieCombo").ListIndex(), 3);
    EXPECT_EQ(ToolText("Fvtextbox"), "");
}

TEST_F(NotchMemberSwitchTest, ASpeciesFromTheListLeavesFvButATypedOneEmptiesIt)
{
    TypeInto("Fvtextbox", "180");
    // Index 9 reads Southern Pine. Picking it keeps the typed Fv of 180, while typing a name that
    // is not in the list empties Fv.
    forms::user::ChooseItem(Tool("SpecieCombo"), 9);
    EXPECT_EQ(ToolText("SpecieCombo"), "Southern Pine");
    EXPECT_EQ(ToolText("Fvtextbox"), "180");
    TypeInto("SpecieCombo", "Larch #1");
    EXPECT_EQ(ToolText("Fvtextbox"), "");
}

TEST_F(NotchMemberSwitchTest, ABreadthIsRefusedWithItsLastCharacterSelected)
{
    // "3." is accepted; the '-' that follows is kept in the box but refused.
    TypeInto("breadthtextbox", "3.");
    // The box is answered in advance so that the refusal can run to its end.
    platform.QueueAnswer(platform::MsgAnswer::Ok);
    forms::user::TypeChar(Tool("breadthtextbox"), '-');
    EXPECT_EQ(ToolText("breadthtextbox"), "3.-");
    // A start of 2 with a length of 1 selects the third character, the '-' just typed.
    EXPECT_EQ(Tool("breadthtextbox").SelStart(), 2);
    EXPECT_EQ(Tool("breadthtextbox").SelLength(), 1);
    // The refusal beeps once alongside the exclamation box.
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_EQ(LastMessage().prompt, "Please enter a valid numeric value.");
    EXPECT_EQ(LastMessage().title, "Tessivane");
    EXPECT_EQ(LastMessage().icon, platform::MsgIcon::Exclamation);
}

TEST_F(NotchMemberSwitchTest, ALoneDecimalPointIsEmptiedWithTheFractionsMessage)
{
    platform.QueueAnswer(platform::MsgAnswer::Ok);
    // A lone "." is not kept: the box is emptied, and a different message asks for a leading zero,
    // giving one box in all.
    TypeInto("breadthtextbox", ".");
    EXPECT_EQ(ToolText("breadthtextbox"), "");
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(LastMessage().prompt,
              "Please enter fractions less than One with Zero and then the decimal point.  Example: 0.75");
    EXPECT_EQ(LastMessage().title, "Tessivane");
}

// Pasted texts that no breadth reads as: refused, kept, and read as 0
// (a dimension size) by the captions; never an infinite or NaN figure.
TEST_F(NotchMemberSwitchTest, HostileBreadthsAreRefusedAndReadAsNothing)
{
    // 1e400 lies beyond the range of a double, inf and nan spell special values, -0.5 is negative,
    // and the last entry is a non-ASCII byte pair.
    for (const char* text : {"1e400", "inf", "nan", "-0.5", "\xC3\xA9"}) {
        // Emptied by code first, so each paste starts from an empty box.
        Run([&] { Tool("breadthtextbox").SetText(""); });
        platform.QueueAnswer(platform::MsgAnswer::Ok);
        forms::user::Focus(Tool("breadthtextbox"));
        forms::user::Paste(Tool("breadthtextbox"), text);
        // The pasted text stays in the box even though it is refused.
        EXPECT_EQ(ToolText("breadthtextbox"), text);
        EXPECT_EQ(LastMessage().prompt, "Please enter a valid numeric value.") << text;
        // Each one still reads as a zero breadth: the dimension unit and the dimension species
        // name at index 12.
        EXPECT_EQ(Caption("Label21"), "psi, DIMENSION") << text;
        EXPECT_EQ(Tool("SpecieCombo").List().at(12), "Eastern Softwoods") << text;
    }
}

// Results on show always belong to the entries on show: each input of the
// member side takes them off, but a species picked from the list.
TEST_F(NotchMemberSwitchTest, EveryMemberInputClearsTheResults)
{
    // A first breadth, so that the later 5.5 counts as a change.
    TypeInto("breadthtextbox", "3.5");
    struct Input {
        const char* name;
        std::function<void()> act;
    };
    // The shear factor box is disabled, so its value is set by code. The member change runs last,
    // so the final species pick comes from the glu-lam list.
    const Input inputs[] = {
        {"breadth", [&] { TypeInto("breadthtextbox", "5.5"); }},
        {"Fv", [&] { TypeInto("Fvtextbox", "180"); }},
        {"species typed", [&] { TypeInto("SpecieCombo", "Larch"); }},
        {"wet use", [&] { forms::user::Click(Tool("WetUseCheckbox")); }},
        {"duration", [&] { forms::user::ChooseItem(Tool("DurListbox"), 1); }},
        {"shear factor", [&] { Run([&] { Tool("NoSplitCheckbox").SetValue(std::int16_t{2}); }); }},
        {"member type", [&] { ChooseMember(2); }},
    };
    for (const Input& input : inputs) {
        // Each input starts from -1, so a 0 can only come from that input.
        app.notch.results_ready_flag = -1;
        input.act();
        EXPECT_EQ(app.notch.results_ready_flag, 0) << input.name;
    }
    app.notch.results_ready_flag = -1;
    // A species picked from the list is the one input that leaves the flag at -1.
    forms::user::ChooseItem(Tool("SpecieCombo"), 4);
    EXPECT_EQ(app.notch.results_ready_flag, -1);
}

// One wet-use check per member and size; for the log, the breadth text is typed into the depth
// box.
struct WetUseCase {
    const char* name;
    std::int16_t member;
    const char* breadth;
    const char* caption;
    double cm;
};

class WetUseTest : public NotchMemberSwitchTest, public ::testing::WithParamInterface<WetUseCase> {};

TEST_P(WetUseTest, TheCaptionShowsTheFactorTheClickStores)
{
    const WetUseCase& c = GetParam();
    ChooseMember(c.member);
    if (c.member != 1) TypeInto("breadthtextbox", c.breadth);
    else TypeInto("depthtextbox", c.breadth);  // a log's breadth is its diameter
    // The first click ticks the box; the second unticks it and must bring both the caption and cm
    // back to 1.0.
    forms::user::Click(Tool("WetUseCheckbox"));
    EXPECT_EQ(Caption("WetUseCheckbox"), c.caption);
    EXPECT_DOUBLE_EQ(app.notch.cm, c.cm);
    forms::user::Click(Tool("WetUseCheckbox"));
    EXPECT_EQ(Caption("WetUseCheckbox"), "Wet Use Factor = 1.0");
    EXPECT_DOUBLE_EQ(app.notch.cm, 1.0);
}

// Sawn and log switch from 0.97 to 1.0 at 5 in., with exactly 5 giving 1.0; glu-lam gives 0.875 at
// both 3.125 and 6.75.
INSTANTIATE_TEST_SUITE_P(ByMemberAndBreadth, WetUseTest,
                         ::testing::Values(WetUseCase{"Sawn3p5", 0, "3.5", "Wet Use Factor = 0.97", 0.97},
                                           WetUseCase{"SawnExactly5", 0, "5", "Wet Use Factor = 1.0", 1.0},
                                           WetUseCase{"Sawn5p5", 0, "5.5", "Wet Use Factor = 1.0", 1.0},
                                           WetUseCase{"Log4", 1, "4", "Wet Use Factor = 0.97", 0.97},
                                           WetUseCase{"Log10", 1, "10", "Wet Use Factor = 1.0", 1.0},
                                           WetUseCase{"Glulam3p125", 2, "3.125", "Wet Use Factor = 0.875", 0.875},
                                           WetUseCase{"Glulam6p75", 2, "6.75", "Wet Use Factor = 0.875", 0.875}),
                         [](const auto& info) { return std::string(info.param.name); });

// A ticked box keeps its tick through a member change; the caption follows
// the member with the breadth emptied.
TEST_F(NotchMemberSwitchTest, AMemberChangeRewritesATickedWetUseCaption)
{
    // Trace: 5.5 is a timber, so 1.0; glu-lam gives 0.875; the log gives 0.97 because the emptied
    // breadth reads as dimension; throughout, the tick stays at Value 1.
    TypeInto("breadthtextbox", "5.5");
    forms::user::Click(Tool("WetUseCheckbox"));
    EXPECT_EQ(Caption("WetUseCheckbox"), "Wet Use Factor = 1.0");
    ChooseMember(2);
    EXPECT_EQ(Caption("WetUseCheckbox"), "Wet Use Factor = 0.875");
    ChooseMember(1);
    EXPECT_EQ(Caption("WetUseCheckbox"), "Wet Use Factor = 0.97");
    EXPECT_EQ(Tool("WetUseCheckbox").Value(), 1);
}

TEST_F(NotchMemberSwitchTest, EachDurationShowsItsNameAndFactor)
{
    struct Case {
        std::int16_t position;
        const char* item;
        const char* caption;
        double cd;
    };
    // List positions 0 to 3 hold 1.0, 1.15, 1.25 and 0.9.
    EXPECT_EQ(Tool("DurListbox").List(), (Items{"1.0", "1.15", "1.25", "0.9"}));
    // Visited out of list order and ending on Normal, so each choice differs from the one before
    // it.
    for (const Case& c : {Case{2, "1.25", "No Snow", 1.25}, Case{1, "1.15", "Snow", 1.15},
                          Case{3, "0.9", "Permanent DL", 0.9}, Case{0, "1.0", "Normal", 1.0}}) {
        forms::user::ChooseItem(Tool("DurListbox"), c.position);
        EXPECT_EQ(ToolText("DurListbox"), c.item);
        EXPECT_EQ(Caption("DurLabel"), c.caption) << c.item;
        EXPECT_DOUBLE_EQ(app.notch.cd, c.cd) << c.item;
    }
}

TEST_F(NotchMemberSwitchTest, ADurationListWithoutAChoiceChoosesNormal)
{
    forms::user::ChooseItem(Tool("DurListbox"), 3);
    // Index -1, meaning no choice, is set by code, and the tool puts the list back to position 0.
    Run([&] { Tool("DurListbox").SetListIndex(-1); });
    EXPECT_EQ(Tool("DurListbox").ListIndex(), 0);
    EXPECT_EQ(Caption("DurLabel"), "Normal");
    EXPECT_DOUBLE_EQ(app.notch.cd, 1.0);
}

// Nothing but a record or code reaches the disabled box: under an offered
// edition a tick does not stand, and Ch stays 1.
TEST_F(NotchMemberSwitchTest, UnderAnOfferedEditionTheShearFactorIsOne)
{
    // Each year, 2024 included, is treated as an offered edition, and under each one a tick set by
    // code is put back to Value 0.
    for (std::int16_t year : {std::int16_t{2018}, std::int16_t{2015}, std::int16_t{2012}, std::int16_t{2024}}) {
        app.notch.nds_year = year;
        Run([&] { Tool("NoSplitCheckbox").SetValue(std::int16_t{1}); });
        EXPECT_EQ(Tool("NoSplitCheckbox").Value(), 0) << year;
        EXPECT_EQ(Caption("NoSplitCheckbox"), "Shear Factor = 1.0") << year;
        EXPECT_EQ(app.notch.shear_factor, 1) << year;
    }
}

TEST_F(NotchMemberSwitchTest, WithoutAnEditionTheBoxGivesItsFactor)
{
    // nds_year 0 means no edition, so the box's value alone decides Ch.
    app.notch.nds_year = 0;
    Run([&] { Tool("NoSplitCheckbox").SetValue(std::int16_t{1}); });
    EXPECT_EQ(Caption("NoSplitCheckbox"), "Shear Factor = 2.0");
    EXPECT_EQ(app.notch.shear_factor, 2);
    // Value 2 gives the n/a caption, yet the factor is 1.
    Run([&] { Tool("NoSplitCheckbox").SetValue(std::int16_t{2}); });
    EXPECT_EQ(Caption("NoSplitCheckbox"), "Shear Factor = n/a");
    EXPECT_EQ(app.notch.shear_factor, 1);
    // Unticked gives the 1.0 caption and a factor of 1.
    Run([&] { Tool("NoSplitCheckbox").SetValue(std::int16_t{0}); });
    EXPECT_EQ(Caption("NoSplitCheckbox"), "Shear Factor = 1.0");
    EXPECT_EQ(app.notch.shear_factor, 1);
}

}  // namespace
}  // namespace kelvorin::testing
