// The load calculators of the criteria form: the tributary calculator's
// "Clear" and green letter, the default load pairs stepped by "PSF" and
// "PLF", and the partial loads' PSF panel.

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "criteria/load_calculators.h"
#include "shell/app_fixture.h"
#include "shell/defaults_file.h"

namespace kelvorin::testing {
namespace {

using Pair = std::pair<std::string, std::string>;  // (live, total) as the boxes show them

// Fixture over the real criteria form, Form1: Start writes an optional defaults file and shows the
// form, and the helpers reach its boxes by name, with index -1 for a box outside a control array.
class LoadCalculatorsTest : public AppTest {
protected:
    // Starts the criteria form over a defaults file holding these load
    // pairs (psf, live then total); no pairs: no defaults file at all.
    void Start(const std::vector<std::pair<float, float>>& pairs = {})
    {
        // With no pairs no file is written, so the form starts with no defaults at all; the
        // NoDefaultsFile hint case depends on this.
        if (!pairs.empty()) {
            state::DefaultsRecord record;
            // Only the load pairs vary between tests; the marker and both flags are set the same
            // way for every record written here.
            record.marker = state::kDefaultsMarker;
            record.in_grade_flag = -1;
            record.nds2018_flag = -1;
            // Pairs fill the slots from 0 upward; slots past pairs.size() are left as the record
            // holds them.
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                record.live_load_defaults[i] = pairs[i].first;
                record.total_load_defaults[i] = pairs[i].second;
            }
            // A failed write ends Start before the form is shown.
            ASSERT_TRUE(shell::WriteDefaultsFile(platform, record));
        }
        // Like every change of control state made by code in these tests, the Show runs inside
        // Run.
        Run([&] { Form("Form1").Show(); });
    }

    forms::Control& Ctl(std::string_view name, std::int16_t index = -1) { return Form("Form1").Ctl(name, index); }
    // Clicks go through forms::user, as a user's click does, unlike SetText inside Run, which sets
    // a box by code.
    void ClickOn(std::string_view name) { forms::user::Click(Ctl(name)); }
    // Selecting the whole text first makes the typed text replace it rather than add to it, so
    // typing "" empties the box the way a user would.
    void TypeInto(std::string_view name, std::int16_t index, const std::string& text)
    {
        forms::user::Select(Ctl(name, index), 0, static_cast<std::int32_t>(Ctl(name, index).Text().size()));
        forms::user::Type(Ctl(name, index), text);
    }
    // Returns the two boxes as (live, total), the order of the expected Pair values.
    Pair Boxes(const char* live, const char* total) { return {Ctl(live).Text(), Ctl(total).Text()}; }

    bool OkCalculateEnabled() { return Ctl("CmdOK").Enabled(); }
    // Command3D25 is the multiply-and-insert button; its dark red caption marks calculator entries
    // that have not been applied.
    bool CaptionDarkRed() { return Ctl("Command3D25").ForeColor() == forms::kDarkRed; }
};

// Pair 0, then pair 1, then pair 2, which is unset and so writes empty boxes, and empty boxes
// start the cycle again at pair 0.
TEST_F(LoadCalculatorsTest, PlfStepsThroughTheSetPairsThenEmptiesAndStartsAgain)
{
    Start({{40, 50}, {30, 40}});
    const std::vector<Pair> expected = {{"40", "50"}, {"30", "40"}, {"", ""}, {"40", "50"}};
    for (const Pair& step : expected) {
        ClickOn("PLFspin");
        EXPECT_EQ(Boxes("LUNIF", "UNIF"), step);
    }
    EXPECT_TRUE(platform.messages().empty());  // pairs are set: no hint
    EXPECT_TRUE(OkCalculateEnabled());
}

// "PSF" (Command1) writes the same pairs into the calculator boxes Text1 and Text2 and leaves
// LUNIF and UNIF empty.
TEST_F(LoadCalculatorsTest, PsfStepsTheSamePairsThroughTheTributaryCalculator)
{
    Start({{40, 50}, {30, 40}});
    ClickOn("Command1");
    EXPECT_EQ(Boxes("Text1", "Text2"), Pair("40", "50"));
    // Calculator entries not yet applied hold "OK Calculate" back.
    EXPECT_FALSE(OkCalculateEnabled());
    EXPECT_TRUE(CaptionDarkRed());
    ClickOn("Command1");
    EXPECT_EQ(Boxes("Text1", "Text2"), Pair("30", "40"));
    EXPECT_EQ(Boxes("LUNIF", "UNIF"), Pair("", ""));
}

// Pair 0 is unset, so each click from the empty boxes writes pair 0 and leaves them empty again;
// the cycle never reaches pair 1.
TEST_F(LoadCalculatorsTest, AnUnsetFirstPairStopsTheCycleAtItsStart)
{
    Start({{0, 0}, {30, 40}});
    for (int click = 0; click < 3; ++click) {
        ClickOn("PLFspin");
        EXPECT_EQ(Boxes("LUNIF", "UNIF"), Pair("", ""));
    }
    EXPECT_TRUE(platform.messages().empty());  // pair 1 is set
}

struct HintCase {
    const char* name;
    std::vector<std::pair<float, float>> pairs;
    bool hint;
};

// A failing case names itself rather than dumping its bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

// Runs the hint test once for each HintCase below.
class PlfHintTest : public LoadCalculatorsTest, public ::testing::WithParamInterface<HintCase> {};

// The hint appears only while pairs 0 to 3 are all unset: a set fifth pair does not stop it, and a
// live load alone or a total alone counts as set.
TEST_P(PlfHintTest, PlfHintsHowToRecordLoadsWhileTheFirstFourPairsAreUnset)
{
    const HintCase& c = GetParam();
    Start(c.pairs);
    // The expected message and its answer are registered before the click that raises it.
    if (c.hint) {
        platform.ExpectMessage({platform::MsgAnswer::Ok,
                                "You may enter and save COMMONLY USED UNIFORM LOADS that will appear when you click "
                                "this button.  To record your loads, go to OPTIONS on the menu bar, select SET "
                                "DEFAULTS, and enter up to five pairs of live and total loads.\r\rAn example for "
                                "common floor loads might be 40 pounds live load and 50 pounds total load.\rBy "
                                "repeatedly clicking the 'PSF' or 'PLF' buttons next to the uniform loads, you may "
                                "cycle through the loads you have entered.",
                                "Kelvorin", platform::MsgIcon::Information, platform::MsgButtons::Ok});
    }
    ClickOn("PLFspin");
    // On a hint the click writes nothing, so both boxes stay empty.
    EXPECT_EQ(platform.messages().size(), c.hint ? 1u : 0u);
    if (c.hint) {
        EXPECT_EQ(Boxes("LUNIF", "UNIF"), Pair("", ""));
    }
    ClickOn("Command1");  // "PSF" never hints
    // The count is unchanged after "PSF", with a hint or without one.
    EXPECT_EQ(platform.messages().size(), c.hint ? 1u : 0u);
}

// The name generator names each instance after its case, so a failure reports, for example,
// OnlyTheFifthPairSet.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PlfHintTest,
    ::testing::Values(HintCase{"NoDefaultsFile", {}, true},
                      HintCase{"OnlyTheFifthPairSet", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {40, 50}}, true},
                      HintCase{"ALiveLoadAloneCountsAsSet", {{40, 0}}, false},
                      HintCase{"TheFourthPairSet", {{0, 0}, {0, 0}, {0, 0}, {0, 60}}, false}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

// The typed texts are matched against the pair texts "40"/"50" and "30"/"40". Only an exact match
// of both boxes, or of one box while the other is empty, moves the cycle on; anything else leaves
// the user's entry alone.
TEST_F(LoadCalculatorsTest, ThePairsAreComparedAsTextsAndTheUsersOwnValuesStay)
{
    Start({{40, 50}, {30, 40}});
    struct Case {
        Pair typed;
        Pair after;
    } const cases[] = {
        {{"", "75"}, {"", "75"}},              // matches no pair
        {{"40.0", "50.0"}, {"40.0", "50.0"}},  // the same numbers, other texts
        {{"40", ""}, {"30", "40"}},            // the live text alone matches pair 0
        {{"", "40"}, {"", ""}},                // the total text alone matches pair 1
        {{"30", "50"}, {"30", "50"}},          // live of pair 1 with total of pair 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.first + "/" + c.typed.second);
        // The texts are set by code, so no typing rule runs before the click.
        Run([&] {
            Ctl("LUNIF").SetText(c.typed.first);
            Ctl("UNIF").SetText(c.typed.second);
        });
        ClickOn("PLFspin");
        EXPECT_EQ(Boxes("LUNIF", "UNIF"), c.after);
    }
}

// NextPairStep is tested directly on texts, without the form. Worked steps: "40"/"50" is pair 0,
// so pair 1 is written; "" with "60" matches pair 1's total alone, so pair 2 is written; "0"/"0"
// counts as the empty start; "20"/"30" is the fifth pair, so both boxes are emptied; "40" with
// "60" mixes pairs 0 and 1 and is kept.
TEST_F(LoadCalculatorsTest, TheStepMatchesALoneBoxOrBothAndEmptiesAfterTheFifthPair)
{
    const criteria::LoadPairs pairs = {{{"40", "50"}, {"0", "60"}, {"30", "0"}, {"25", "35"}, {"20", "30"}}};
    using Kind = criteria::PairStep::Kind;
    struct Case {
        const char* live;
        const char* total;
        Kind kind;
        int pair;
    } const cases[] = {
        {"", "", Kind::WritePair, 0},   {"0", "0", Kind::WritePair, 0}, {"40", "50", Kind::WritePair, 1},
        {"", "60", Kind::WritePair, 2}, {"30", "", Kind::WritePair, 3}, {"25", "35", Kind::WritePair, 4},
        {"20", "30", Kind::EmptyBoth, 0}, {"20", "", Kind::EmptyBoth, 0}, {"40", "60", Kind::Keep, 0},
        {"35", "", Kind::Keep, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.live) + "/" + c.total);
        const criteria::PairStep step = criteria::NextPairStep(pairs, c.live, c.total);
        EXPECT_EQ(step.kind, c.kind);
        // The pair index is checked only for WritePair, the one kind that carries it.
        if (c.kind == Kind::WritePair) {
            EXPECT_EQ(step.pair, c.pair);
        }
    }
}

// The cycle reads Form13's boxes when the button is clicked, so the texts changed after Start win
// over the 40/50 written to the file.
TEST_F(LoadCalculatorsTest, TheCycleReadsTheDefaultSettingsFormAsItStandsNow)
{
    Start({{40, 50}, {30, 40}});
    ASSERT_TRUE(Loaded("Form13"));  // loaded hidden by the criteria form's load
    Run([&] {
        Form("Form13").Ctl("Livedefault", 0).SetText("45");
        Form("Form13").Ctl("TotalLoadDefault", 0).SetText("55");
    });
    ClickOn("PLFspin");
    EXPECT_EQ(Boxes("LUNIF", "UNIF"), Pair("45", "55"));
}

// Multiply and insert writes total times width into UNIF and live times width into LUNIF, and an
// empty live load leaves LUNIF empty. The width is checked first, so with every box empty the
// width message comes and the focus goes to Tribute. Both messages for missing entries begin with
// a space.
TEST_F(LoadCalculatorsTest, MultiplyAndInsertWritesTheProductsOrSaysWhatIsMissing)
{
    Start();
    struct Case {
        const char* live;
        const char* total;
        const char* width;
        Pair inserted;        // (LUNIF, UNIF) afterwards; they start empty
        const char* message;  // nullptr: inserted without a word
        const char* focus;
    } const cases[] = {
        {"", "50", "16", {"", "800"}, nullptr, nullptr},       // 50 x 16; no live load
        {"40", "40", "16", {"640", "640"}, nullptr, nullptr},  // equal loads pass: 40 x 16
        {"", "12.5", "1.5", {"", "18.75"}, nullptr, nullptr},  // 12.5 x 1.5
        {"40", "30", "16", {"", ""},
         "Your Live Load entry is greater than your total load (LL+DL) entry.  Please adjust as necessary.", "Text2"},
        {"", "", "", {"", ""}, " Please enter a tributary length in feet.", "Tribute"},
        {"", "", "16", {"", ""}, " Please enter a total load (LL+DL) in PSF.", "Text2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.live) + " " + c.total + " " + c.width);
        // Every case starts from five empty boxes, so no product from an earlier case stays
        // behind.
        Run([&] {
            for (const char* box : {"LUNIF", "UNIF", "Text1", "Text2", "Tribute"}) Ctl(box).SetText("");
        });
        TypeInto("Text1", -1, c.live);
        TypeInto("Text2", -1, c.total);
        TypeInto("Tribute", -1, c.width);
        if (c.message != nullptr) {
            platform.ExpectMessage({platform::MsgAnswer::Ok, c.message, "Kelvorin", platform::MsgIcon::None, {}});
        }
        // Messages add up across cases, so each case counts only the ones raised by its own click.
        const std::size_t before = platform.messages().size();
        ClickOn("Command3D25");
        EXPECT_EQ(platform.messages().size(), before + (c.message != nullptr ? 1 : 0));
        EXPECT_EQ(Boxes("LUNIF", "UNIF"), c.inserted);
        // A successful insert lets "OK Calculate" run again and turns the caption back to black.
        if (c.message == nullptr) {
            EXPECT_TRUE(OkCalculateEnabled());
            EXPECT_EQ(Ctl("Command3D25").ForeColor(), forms::kBlack);
        } else {
            EXPECT_TRUE(Ctl(c.focus).HasFocus());
        }
    }
}

// Typing into the calculator after UNIF was set holds "OK Calculate" back. Clear empties the three
// calculator boxes, leaves the inserted UNIF as it is, and releases the button.
TEST_F(LoadCalculatorsTest, ClearEmptiesTheCalculatorAndReleasesOkCalculate)
{
    Start();
    TypeInto("Text1", -1, "40");
    TypeInto("Text2", -1, "50");
    TypeInto("Tribute", -1, "16");
    Run([&] { Ctl("UNIF").SetText("800"); });
    TypeInto("Text2", -1, "55");
    ASSERT_FALSE(OkCalculateEnabled());
    ASSERT_TRUE(CaptionDarkRed());

    ClickOn("ClearTribButton");
    EXPECT_EQ(Boxes("Text1", "Text2"), Pair("", ""));
    EXPECT_EQ(Ctl("Tribute").Text(), "");
    EXPECT_EQ(Ctl("UNIF").Text(), "800");
    EXPECT_TRUE(OkCalculateEnabled());
    EXPECT_EQ(Ctl("Command3D25").ForeColor(), forms::kBlack);
}

// The green letter, Label36, empties the calculator boxes. Emptying them runs their change rules,
// which leave "OK Calculate" held back; the inserted load stays.
TEST_F(LoadCalculatorsTest, TheGreenLetterOnlyEmptiesTheCalculator)
{
    Start();
    // With entries: their emptying holds "OK Calculate" back.
    TypeInto("Text2", -1, "50");
    Run([&] { Ctl("UNIF").SetText("800"); });
    ASSERT_TRUE(OkCalculateEnabled());
    forms::user::Click(Ctl("Label36"));
    EXPECT_EQ(Ctl("Text2").Text(), "");
    EXPECT_EQ(Ctl("UNIF").Text(), "800");
    EXPECT_FALSE(OkCalculateEnabled());
    EXPECT_TRUE(CaptionDarkRed());

    // Without entries nothing changes.
    Run([&] { Ctl("UNIF").SetText("900"); });
    // The 900 is written into UNIF before this click, and "OK Calculate" must still be enabled
    // after the click on an empty calculator.
    forms::user::Click(Ctl("Label36"));
    EXPECT_TRUE(OkCalculateEnabled());
    EXPECT_EQ(Ctl("Command3D25").ForeColor(), forms::kBlack);
}

// Each test starts with the PSF panel opened by Command3D23 over a form that has no defaults file.
class PsfPanelTest : public LoadCalculatorsTest {
protected:
    void SetUp() override
    {
        Start();
        ClickOn("Command3D23");
        ASSERT_TRUE(Ctl("FramePSF").Visible());
    }
    // One row of the panel, typed so that each box's change rule runs.
    void Row(std::int16_t row, const char* live, const char* total, const char* width)
    {
        TypeInto("LPSF", row, live);
        TypeInto("PSF", row, total);
        TypeInto("TribPSF", row, width);
    }
    // The five partial loads as (LPAR, PAR) pairs, the boxes the panel inserts into.
    std::vector<Pair> PartialLoads()
    {
        std::vector<Pair> loads;
        for (std::int16_t i = 0; i < 5; ++i) loads.emplace_back(Ctl("LPAR", i).Text(), Ctl("PAR", i).Text());
        return loads;
    }
};

// Typing into the panel holds "OK Calculate" back; closing the panel releases the button, and
// opening it again shows the earlier entries.
TEST_F(PsfPanelTest, CalcUsingPsfOpensAndClosesThePanel)
{
    Row(0, "", "20", "");
    ASSERT_FALSE(OkCalculateEnabled());
    ClickOn("Command3D23");
    EXPECT_FALSE(Ctl("FramePSF").Visible());
    EXPECT_TRUE(OkCalculateEnabled());
    ClickOn("Command3D23");
    EXPECT_TRUE(Ctl("FramePSF").Visible());
    EXPECT_EQ(Ctl("PSF", 0).Text(), "20");
}

TEST_F(PsfPanelTest, MultiplyAndInsertFillsEachRowWithAWidth)
{
    // The values set beforehand show which partial loads a row leaves alone: LPAR(0) has no live
    // entry to replace it, and PAR(2) and PAR(3) sit in rows skipped or without a total.
    Run([&] {
        Ctl("LPAR", 0).SetText("15");
        Ctl("PAR", 3).SetText("99");
        Ctl("PAR", 2).SetText("70");
    });
    Row(0, "", "20", "4");        // 20 x 4 = 80; the live load is left as it was
    Row(1, "10", "12.5", "1.5");  // 12.5 x 1.5 = 18.75, 10 x 1.5 = 15
    Row(2, "10", "30", "");       // no width: the row is skipped
    Row(3, "25", "", "2");        // live alone: 25 x 2 = 50, the total stays
    Row(4, "50", "40", "16");     // 40 x 16 = 640; live above total is not checked: 50 x 16 = 800
    ClickOn("Command3D21");

    const std::vector<Pair> expected = {{"15", "80"}, {"15", "18.75"}, {"", "70"}, {"50", "99"}, {"800", "640"}};
    EXPECT_EQ(PartialLoads(), expected);
    EXPECT_FALSE(Ctl("FramePSF").Visible());
    EXPECT_TRUE(OkCalculateEnabled());
    EXPECT_EQ(Ctl("PSF", 1).Text(), "12.5");  // the panel keeps its entries
}

// Row 0 inserts 10 x 4 = 40 and 20 x 4 = 80. The panel is then opened again and Command3D22
// empties all fifteen of its boxes and closes it; the inserted loads stay.
TEST_F(PsfPanelTest, ClearEmptiesAndClosesThePanelButKeepsThePartialLoads)
{
    Row(0, "10", "20", "4");
    ClickOn("Command3D21");
    ClickOn("Command3D23");
    ClickOn("Command3D22");

    EXPECT_FALSE(Ctl("FramePSF").Visible());
    for (std::int16_t i = 0; i < 5; ++i) {
        for (const char* box : {"LPSF", "PSF", "TribPSF"}) EXPECT_EQ(Ctl(box, i).Text(), "") << box << i;
    }
    EXPECT_EQ(PartialLoads()[0], Pair("40", "80"));
    EXPECT_TRUE(OkCalculateEnabled());
}

// The double-click empties only the boxes of the panel. Row 2 was never inserted, so its partial
// load stays empty.
TEST_F(PsfPanelTest, ADoubleClickOnThePanelEmptiesItAndLeavesItOpen)
{
    Row(2, "10", "20", "4");
    ClickOn("Command3D23");
    ClickOn("Command3D23");  // closing and opening again releases "OK Calculate"
    ASSERT_TRUE(OkCalculateEnabled());

    forms::user::DblClick(Ctl("FramePSF"));
    EXPECT_TRUE(Ctl("FramePSF").Visible());
    for (const char* box : {"LPSF", "PSF", "TribPSF"}) EXPECT_EQ(Ctl(box, 2).Text(), "") << box;
    EXPECT_FALSE(OkCalculateEnabled());  // as the emptied boxes' rules left it
    EXPECT_EQ(PartialLoads()[2], Pair("", ""));
}

}  // namespace
}  // namespace kelvorin::testing
