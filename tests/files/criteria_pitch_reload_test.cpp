// A beam over two or three equal spans with "Rafter Pitch DL Adjust",
// saved in one program and loaded into a fresh one: the option and the
// pitch come back, so "OK Calculate" gives the reactions the saved beam
// gave. Choosing multiple spans ends with the material's rule, whose steel
// settings clear the option; the load must not leave it cleared.
//
// Hand calculation. The pitch multiplies the dead load (total less live)
// by the rafter length over the plan length, sqrt(1 + (p/12)^2); the live
// load stays. "OK Calculate" takes no self weight yet.
//   Equal spans under uniform w: two spans R1 = 3wL/8, R2 = 10wL/8;
//   three spans R1 = 0.4 wL, R2 = 1.1 wL.
// Two spans of 10.71 ft, 467 plf total, 61 live, pitch 6:
//   factor sqrt(1 + 0.25) = 1.11803; dead 406 x 1.11803 = 453.92;
//   w = 61 + 453.92 = 514.92 plf
//   R1 = 0.375 x 514.92 x 10.71 = 2,068.0 lb; R2 = 1.25 x 514.92 x 10.71 = 6,893.5 lb
//   Without the pitch (the fault): R1 = 0.375 x 467 x 10.71 = 1,875.6 lb.
// Three spans of 8 ft, 300 plf total, 100 live, pitch 12:
//   factor sqrt(2) = 1.41421; dead 200 x 1.41421 = 282.84; w = 382.84 plf
//   R1 = 0.4 x 382.84 x 8 = 1,225.1 lb; R2 = 1.1 x 382.84 x 8 = 3,369.0 lb
// The W 6x 9 tested over the two spans adds its 9 plf: w = 523.92 plf,
//   R1 = 0.375 x 523.92 x 10.71 = 2,104.2 lb; R2 = 1.25 x 523.92 x 10.71 = 7,014.0 lb
//   (the saved beam's 2,104 / 7,014; without the pitch, 476 plf gave 1,912 / 6,372).

#include <ostream>
#include <string>
#include <utility>

#include "earlier_program.h"
#include "files_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr std::int16_t kSteel = 9;
constexpr std::int16_t kDefaultMaterial = -1;  // the material a fresh program starts with
constexpr const char* kDeadLoadAttention = "Your Dead Load is large relative to the total load.";

struct PitchCase {
    const char* name;
    std::int16_t material;
    const char* family;  // steel shapes, or nullptr for wood
    const char* spans;
    const char* span;
    const char* total;
    const char* live;
    const char* pitch;
    bool dead_load_attention;  // dead load at least 85 % of the total
    const char* next_form;     // where "OK Calculate" hands the beam on
    const char* reaction1;
    const char* reaction2;
};

// A failing case names itself rather than dumping its bytes.
void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }

class PitchReloadTest : public FilesTest {
protected:
    // The next form's reaction captions.
    std::pair<std::string, std::string> Reactions(state::App& program, const PitchCase& c)
    {
        forms::Form& next = program.form(c.next_form);
        const bool steel = std::string(c.next_form) == "Form22";
        return {next.Ctl(steel ? "StlReac1" : "Reac1").Caption(), next.Ctl(steel ? "StlReac2" : "Reac2").Caption()};
    }
    // The beam entered, calculated and saved by an earlier program.
    Bytes SavedByAnEarlierProgram(const PitchCase& c)
    {
        EarlierProgram earlier;
        if (c.material != kDefaultMaterial) earlier.ChooseGroup(c.material);
        if (c.family != nullptr) earlier.Click(c.family);
        earlier.Click("Multibutton");
        earlier.Click(c.spans);
        earlier.Enter("Span", c.span);
        earlier.Enter("UNIF", c.total);
        earlier.Enter("LUNIF", c.live);
        earlier.Click("Roofbutton");
        earlier.Enter("Pitchtext", c.pitch);
        if (c.dead_load_attention) earlier.Expect(kDeadLoadAttention);
        earlier.Click("CmdOK");
        EXPECT_EQ(Reactions(earlier.app, c), std::make_pair(std::string(c.reaction1), std::string(c.reaction2)));
        forms::user::Click(earlier.app.form(c.next_form).Ctl("backmnu"));
        EXPECT_TRUE(earlier.Ctl("Roofbutton").IsChecked());
        return earlier.SaveCriteria("pitch.CRI");
    }
    // The saved file loaded into this fresh program, then "OK Calculate".
    void ReloadAndCalculate(const PitchCase& c)
    {
        Write("pitch.CRI", SavedByAnEarlierProgram(c));
        LoadCriteria("pitch.CRI", c.family == nullptr);  // an edition message for wood only
        EXPECT_TRUE(Ctl("Roofbutton").IsChecked());
        EXPECT_EQ(Ctl("Pitchtext").Text(), c.pitch);
        EXPECT_TRUE(Ctl(c.spans).IsChecked());
        if (c.dead_load_attention) platform.ExpectMessage({MsgAnswer::Ok, kDeadLoadAttention});
        Click("Form1", "CmdOK");
        ASSERT_TRUE(Showing(c.next_form));
    }
};

const PitchCase kWShapesTwoSpans{"SteelWShapesTwoSpans", kSteel, "WFbutton", "TwoSpan", "10.71", "467", "61", "6",
                                 true, "Form22", "Reaction 1 = 2,068", "Reaction 2 = 6,894"};

class CriteriaPitchReload : public PitchReloadTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(CriteriaPitchReload, FreshProgramGivesTheSavedReactions)
{
    const PitchCase& c = GetParam();
    ReloadAndCalculate(c);
    EXPECT_EQ(Reactions(app, c), std::make_pair(std::string(c.reaction1), std::string(c.reaction2)));
}

INSTANTIATE_TEST_SUITE_P(
    EqualSpans, CriteriaPitchReload,
    ::testing::Values(kWShapesTwoSpans,
                      PitchCase{"SteelChannelsThreeSpans", kSteel, "CFbutton", "ThreeSpan", "8", "300", "100", "12",
                                false, "Form22", "Reaction 1 = 1,225", "Reaction 2 = 3,369"},
                      PitchCase{"WoodTwoSpans", kDefaultMaterial, nullptr, "TwoSpan", "10.71", "467", "61", "6", true,
                                "Form3", "Reaction 1 = 2,068", "Reaction 2 = 6,894"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first shape of the list tested over the reloaded two spans: the
// report's reactions carry the pitched dead load and the shape's weight.
TEST_F(PitchReloadTest, ReloadedSteelBeamIsTestedWithItsPitchedDeadLoad)
{
    ReloadAndCalculate(kWShapesTwoSpans);
    forms::Form& steel = Form("Form22");
    ASSERT_EQ(steel.Ctl("StlPick", 0).Caption(), "W 6x 9");
    forms::user::Click(steel.Ctl("StlPick", 0));
    Click("Form22", "CmdOK");
    ASSERT_TRUE(Showing("Form5"));
    EXPECT_EQ(Form("Form5").Ctl("Label15").Caption(), "Reactions: R1 TL = 2104   R2 TL = 7014");
}

}  // namespace
}  // namespace kelvorin::testing
