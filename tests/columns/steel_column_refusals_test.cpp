// The size refusals of "Update Report" and the faults of extreme criteria.
// Each refusal and fault leaves no report of an earlier size standing and
// the record out of reach; no label ever shows "inf" or "nan".

#include "steel_column_fixture.h"

namespace kelvorin::testing {
namespace {

constexpr const char* kNoSize =
    "Please enter a steel column size above.  Click on a 'quick pick' button under Square Tubes or Round Pipe. You "
    "may edit the column size by typing in any valid square or round column size available in Kelvorin.  To see "
    "available sizes, click on the raised gray square next to the 'Size' above.";
constexpr const char* kUnknownSize =
    "Please enter a steel column size that matches a size from the Kelvorin database.  Click on a 'quick pick' "
    "button under Square Tubes or Round Pipe. You may edit the column size by typing in any valid square or round "
    "column size available in Kelvorin.  To see available sizes, click on the raised gray square next to the 'Size' "
    "above.";
constexpr const char* kNotInFamily =
    "Kelvorin could not find a match in the database for the size entered. Please click the small, gray, raised "
    "button next to 'Size' to see a list of acceptable entries.";

struct Refusal {
    const char* name;
    const char* size;
    const char* message;
    bool beep;
    bool focus;
};

class SteelRefusalTest : public SteelColumnTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SteelRefusalTest, RefusesAndLeavesNoStaleReport)
{
    const Refusal& r = GetParam();
    ShowFor("20000", "10");
    ClickPick("StdRndBut");  // a standing report of "3 in. diam."
    ASSERT_FALSE(ReportBlank());
    forms::user::Focus(Ctl("StlColReportBut"));
    PasteSize(r.size);
    forms::user::Focus(Ctl("StlColReportBut"));
    platform.ForgetShown();
    const int beeps = platform.beeps();
    Expect(r.message);
    UpdateReport();
    EXPECT_EQ(LastMessage().prompt, r.message);
    EXPECT_EQ(LastMessage().title, "Kelvorin");
    EXPECT_EQ(platform.beeps() - beeps, r.beep ? 1 : 0);
    EXPECT_EQ(Ctl("StlColSizeText").HasFocus(), r.focus);
    EXPECT_TRUE(ReportBlank());
    EXPECT_FALSE(RecordReachable());
    EXPECT_EQ(Ctl("StlColSizeText").Text(), r.size);
    EXPECT_EQ(Ctl("StlColGrade").Caption(), "Standard Wt. Pipe A501 or A53 Grade B");
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SteelRefusalTest,
    ::testing::Values(Refusal{"EmptySize", "", kNoSize, true, true},
                      Refusal{"OtherCapitals", "4 In. diam.", kUnknownSize, false, true},
                      Refusal{"ExtraBlank", "4 in.  diam.", kUnknownSize, false, true},
                      Refusal{"TrailingBlank", "4 in. diam. ", kUnknownSize, false, true},
                      Refusal{"TubeWithAPipeGrade", "4 x 4 x 1/4", kNotInFamily, false, false}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(SteelColumnTest, AnEmptyGradePanelRefusesEvenAValidName)
{
    ShowFor("20000", "10");
    TypeSize("4 in. diam.");
    Expect(kNoSize);
    UpdateReport();
    EXPECT_EQ(LastMessage().prompt, kNoSize);
    EXPECT_EQ(platform.beeps(), 1);
    EXPECT_FALSE(RecordReachable());
}

// Hostile sizes typed and pasted: each is refused by name, nothing breaks.
TEST_F(SteelColumnTest, HostileSizesAreRefusedByName)
{
    ShowFor("20000", "10");
    ClickPick("StdRndBut");
    const std::string hostile[] = {std::string(5000, 'x'), "4 in. diam.\r\n", "\xE9\xFF\x80 in. diam.",
                                   std::string("4 in.\0diam.", 11), "\t\x1B\x7F", "'; DROP --"};
    for (const std::string& size : hostile) {
        PasteSize(size);
        Expect(kUnknownSize);
        UpdateReport();
        EXPECT_TRUE(ReportBlank());
        EXPECT_FALSE(RecordReachable());
        for (const char c : std::string("\x01\x08\x1B")) forms::user::TypeChar(Ctl("StlColSizeText"), c);
        platform.QueueAnswer(platform::MsgAnswer::Ok);
        UpdateReport();
        EXPECT_FALSE(RecordReachable());
    }
}

bool AnyLabelShowsInfinityOrNan(forms::Form& form)
{
    for (forms::Control* c : form.Controls()) {
        std::string caption = c->Caption();
        for (char& ch : caption) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (caption.find("inf") != std::string::npos || caption.find("nan") != std::string::npos) return true;
    }
    return false;
}

// 1e39 lbs or ft is beyond a Single (the criteria box refuses it as typed;
// the activation does not count on that): the activation ends in its
// message, offers no quick pick and leaves no report, and the check rates
// nothing on criteria it could not take.
TEST_F(SteelColumnTest, CriteriaBeyondASingleEndTheActivationWithItsMessage)
{
    const auto putUnchecked = [&](const char* box, const char* text) {
        forms::Control& c = Form("Form18").Ctl(box);
        auto rule = std::move(c.on_change);
        c.on_change = nullptr;
        c.SetText(text);
        c.on_change = std::move(rule);
    };
    for (const auto& [load, d1] : {std::pair{"1e39", "10"}, std::pair{"20000", "1e38"}}) {
        SCOPED_TRACE(std::string(load) + " lbs, " + d1 + " ft");
        ShowFor("20000", "10");
        ClickPick("StdRndBut");
        Expect("Error at Form 10 activate");
        Run([&] {
            Form10().Hide();
            putUnchecked("cReacText", load);
            putUnchecked("cD1text", d1);
            Form10().Show();
        });
        EXPECT_EQ(LastMessage().prompt, "Error at Form 10 activate");
        EXPECT_EQ(QuickPicks(), " |  |  |  |  | ");
        EXPECT_TRUE(ReportBlank());
        Run([&] { Ctl("StlColGrade").SetCaption("Standard Wt. Pipe A501 or A53 Grade B"); });
        TypeSize("4 in. diam.");
        Expect("Error at Steel Column Report Button");
        UpdateReport();
        EXPECT_EQ(LastMessage().prompt, "Error at Steel Column Report Button");
        EXPECT_TRUE(ReportBlank());
        EXPECT_FALSE(RecordReachable());
        EXPECT_FALSE(AnyLabelShowsInfinityOrNan(Form10()));
    }
}

// 1e30 ft fits a Single, but Fa underflows to 0 on the way: the check ends
// in its message with the report cleared, not half written.
TEST_F(SteelColumnTest, AnExtremeLengthEndsTheCheckWithItsMessage)
{
    ShowFor("20000", "10");
    ClickPick("StdRndBut");
    ShowFor("1e30", "1e30");
    Run([&] { Ctl("StlColGrade").SetCaption("Structural Tube ASTM A500 Grade B"); });
    TypeSize("8 x 8 x 1/2");
    Expect("Error at Steel Column Report Button");
    UpdateReport();
    EXPECT_EQ(LastMessage().prompt, "Error at Steel Column Report Button");
    EXPECT_TRUE(ReportBlank());
    EXPECT_FALSE(RecordReachable());
    EXPECT_FALSE(AnyLabelShowsInfinityOrNan(Form10()));
}

}  // namespace
}  // namespace kelvorin::testing
