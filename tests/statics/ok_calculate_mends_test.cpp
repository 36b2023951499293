// Multiple spans analyse the uniform load alone, and hips and valleys take
// no spacing factor: the criteria form keeps what these beams cannot take
// out of reach, and "OK Calculate" refuses or ignores what still gets in.

#include <gtest/gtest.h>

#include "ok_calculate_fixture.h"
#include "statics/ok_calculate.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

class SpanTypeMendTest : public OkCalculateTest {
public:
    void Return()
    {
        Run([&] {
            Criteria().Hide();
            Criteria().Show();
        });
    }
    void SetByCode(std::string_view name, std::int16_t index, const std::string& text)
    {
        Run([&] { Ctl(name, index).SetText(text); });
    }
};

TEST_F(SpanTypeMendTest, MultipleSpansKeepThePointAndPartialLoadFramesDisabled)
{
    Choose("Multibutton");
    Return();
    EXPECT_FALSE(Ctl("Frame3D3").Enabled());
    EXPECT_FALSE(Ctl("Frame3D4").Enabled());
    EXPECT_TRUE(Ctl("Frame3D5").Enabled());
    EXPECT_TRUE(Ctl("Frame3D3").Visible());

    Choose("SimpleSpanbutton");
    Return();
    EXPECT_TRUE(Ctl("Frame3D3").Enabled());
    EXPECT_TRUE(Ctl("Frame3D4").Enabled());
}

TEST_F(SpanTypeMendTest, MultipleSpansRefusePointOrPartialLoads)
{
    const std::string message =
        "Multiple Spans take the uniform load only, but point or partial loads are entered.\r"
        "Please click Cancel, choose Multiple Spans again and enter the uniform load.";
    Choose("Multibutton");
    Enter("Span", "10");
    Enter("UNIF", "100");
    Enter("LUNIF", "60");
    // As a criteria file can bring them: each kind of box alone.
    const std::pair<const char*, std::int16_t> boxes[] = {{"PT", 3},  {"LPT", 0},  {"DIS", 5}, {"PAR", 4},
                                                          {"LPAR", 1}, {"BEGP", 2}, {"ENDP", 0}};
    for (const auto& [name, index] : boxes) {
        SCOPED_TRACE(name);
        SetByCode(name, index, "2");
        const int beeps = platform.beeps();
        platform.ExpectMessage({MsgAnswer::Ok, message, "Kelvorin", MsgIcon::Exclamation, MsgButtons::Ok});
        Calculate();
        EXPECT_EQ(LastMessage().prompt, message);
        EXPECT_EQ(platform.beeps(), beeps + 1);
        EXPECT_EQ(app.forms().ActiveControl(), &Ctl("CancelMultiSpan"));
        EXPECT_FALSE(Handed());
        SetByCode(name, index, "");
    }
    Calculate();
    EXPECT_TRUE(Handed());
}

TEST_F(SpanTypeMendTest, RepetitiveUseIsOffLimitsInHipsAndValleys)
{
    Choose("IncButton");
    Return();
    EXPECT_FALSE(Ctl("Rep").Enabled());
    // Nor does any material group enable it there, SCL beams included.
    for (std::int16_t position : {7, 0, 8}) {
        ChooseGroup(position);
        EXPECT_FALSE(Ctl("Rep").Enabled()) << position;
    }
    Choose("OHbutton");
    Return();
    EXPECT_TRUE(Ctl("Rep").Enabled());
}

TEST_F(SpanTypeMendTest, HipsAndValleysMultiplyNoBoxBySpacing)
{
    Choose("IncButton");
    // A criteria file can still bring repetitive use with a spacing.
    Run([&] {
        Ctl("Span").SetText("15");
        Ctl("UNIF").SetText("61.584");
        Ctl("LUNIF").SetText("41.056");
        Ctl("Rep").SetValue(std::int16_t{1});
        Ctl("Ctr16").SetValue(true);
    });
    app.loads.increasing_load_w = 900;
    app.loads.increasing_live_load_w = 600;
    Run([&] { statics::RunOkCalculate(app); });
    ASSERT_TRUE(Handed());
    EXPECT_EQ(Ctl("UNIF").Text(), "61.584");
    EXPECT_EQ(Ctl("LUNIF").Text(), "41.056");
    // The moment and the reactions come from the same load: R1 = W/3 and
    // the moment of 61.584 plf, not 1.3333 times it.
    EXPECT_NEAR(app.analysis.r1_total, 300, 1e-3);
    EXPECT_NEAR(app.analysis.max_moment, 61.584 * 15 * 15 / 8, 1e-2);

    // Nor does the return divide anything.
    Return();
    EXPECT_EQ(Ctl("UNIF").Text(), "61.584");
}

}  // namespace
}  // namespace kelvorin::testing
