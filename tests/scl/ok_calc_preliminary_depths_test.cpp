// "OK Calc" in the SCL group with the real preliminary depths, driven as
// the user drives it: the beam on the criteria form, "OK Calculate", the
// product picked on Form2, "Load" for its values, "OK Calc".
//
// The beam: simple span 16 ft, 125 plf total and 75 plf live, so the design
// moment is 125 x 16^2 / 8 = 4,000 ft-lb (before self weight).
//
// Product 0 with its loaded values, Fb 2800, CD 1.00, Cr 1.0: S = 4000 x 12
// / 2800 = 17.14 in.^3 and q = sqrt(6 S / b): "2-5/8x" 6.26 -> "7-1/4",
// "(2) 1-3/4x" 5.42, "(3) 1-3/4x" 4.43, "(4) 1-3/4x" 3.83 -> "5-1/2",
// "1-3/4x" 7.67 -> "9-1/4" (the first depth whose b d^2 / 6 reaches S).
//
// "Custom SCL #1", Fb 2400: S = 20 in.^3, 6 S = 120. Its breadth labels
// are empty and count as 0.00001 in.: q = sqrt(120 / 0.00001) = 3,464 ->
// none. The depth box, 3.5 in. on its own series: q = sqrt(120 / 3.5) =
// 5.86 -> past 5.5, below 7.25 -> "7-1/4".

#include <gtest/gtest.h>

#include "criteria/accepted_criteria.h"
#include "custom/custom_form_fixture.h"
#include "files/scl_files_saved.h"

namespace kelvorin::testing {
namespace {

constexpr std::int16_t kVersaLam2800 = 0;
constexpr std::int16_t kCustomScl1 = 23;

class SclOkCalcTest : public CustomFormTest {
protected:
    void SetUp() override
    {
        SaveSclValuesFiles(app);  // not a first start
        CustomFormTest::SetUp();
        Box("Span", "16");
        Box("UNIF", "125");
        Box("LUNIF", "75");
        Box("Dur", "1.00");
        Group(kSclPosition);
        Calculate();
        ASSERT_FLOAT_EQ(app.analysis.design_moment, 4000.0f);
    }

    void Pick(std::int16_t product)
    {
        forms::user::ChooseItem(Ctl2("Combo1"), product);
        platform.ForgetShown();
    }
    void Load()
    {
        forms::user::Click(Ctl2("LVLLoadDefault"));
        platform.ForgetShown();  // the load's own notice
    }
    // The real preliminary depths; each size "OK Calc" presses passes and
    // has no smaller depth, so every caption stays as the estimate gave it.
    void CheckEverySizeAsPassing()
    {
        custom::OkChecks checks;
        checks.scl.calculate = [this](state::App& a) {
            forms::Form& form2 = a.form("Form2");
            pressed.emplace_back(form2.Ctl("Text6").Text(), form2.Ctl("Text7").Text());
            a.member_section.s = 2.0f;
            a.design_checks.s_req = 1.0f;
            a.design_values.fv_prime = 100.0f;
            a.design_checks.fv_actual = 50.0f;
            a.analysis.deflection = {};
            a.analysis.deflection.defl_total_allow = 1.0f;
            a.size_search = {};
            return wood::CheckOutcome{};
        };
        Run([&] { custom::InstallOkCommands(app, Form2(), checks); });
    }
    std::array<std::string, 5> Captions()
    {
        std::array<std::string, 5> captions;
        for (std::int16_t i = 0; i < 5; ++i) captions[i] = Caption2("LVLbut", i);
        return captions;
    }

    std::vector<std::pair<std::string, std::string>> pressed;
};

TEST_F(SclOkCalcTest, VersaLam2800AfterLoadGetsItsDepthsAndEachIsChecked)
{
    Pick(kVersaLam2800);
    Load();
    ASSERT_EQ(Text2("Text1"), "2800");
    CheckEverySizeAsPassing();
    OkCalc();
    EXPECT_EQ(Captions(), (std::array<std::string, 5>{"7-1/4", "5-1/2", "5-1/2", "5-1/2", "9-1/4"}));
    EXPECT_EQ(pressed, (std::vector<std::pair<std::string, std::string>>{{"2-5/8x", "7-1/4"},
                                                                        {"(2) 1-3/4x", "5-1/2"},
                                                                        {"(3) 1-3/4x", "5-1/2"},
                                                                        {"(4) 1-3/4x", "5-1/2"},
                                                                        {"1-3/4x", "9-1/4"}}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(app.adjustment_factors.cd, 1.0f);
}

// The custom products' road: the estimate's captions and the depth box for
// the typed size; nothing is checked until "OK Test".
TEST_F(SclOkCalcTest, CustomSclGetsButtonDepthsAndADepthToType)
{
    Pick(kCustomScl1);
    for (std::int16_t i = 0; i < 5; ++i) ASSERT_EQ(Caption2("LVLab", i), "") << i;
    Run([&] { Ctl2("LVLbut", 2).SetCaption("16"); });  // from another product
    Values("2400", "250", "650", "1.8");
    Set2("Text5", "ACME 1.8E LVL");
    Set2("Text8", "0.136");
    CheckEverySizeAsPassing();
    OkCalc();
    EXPECT_EQ(Captions(), (std::array<std::string, 5>{"", "", "", "", ""}));
    EXPECT_EQ(Text2("Text6"), "(2) 1-3/4x");
    EXPECT_EQ(Text2("Text7"), "7-1/4");
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(Messages().empty());
}

// A duration of 0 leaves no capacity: six messages, the depth box "0",
// and no button keeps a depth from before.
TEST_F(SclOkCalcTest, CustomSclWithoutCapacityFailsEveryButtonAndTheDepthBox)
{
    Box("Dur", "0");
    platform.ForgetShown();  // the box's own question
    Pick(kCustomScl1);
    Values("2400", "250", "650", "1.8");
    Set2("Text5", "ACME 1.8E LVL");
    Set2("Text8", "0.136");
    Run([&] { Ctl2("LVLbut", 2).SetCaption("16"); });
    CheckEverySizeAsPassing();
    // "OK Calculate" refuses a duration of 0: the criteria as though it
    // had accepted them, to reach the search's own fault.
    Run([&] { Form2().Show(); });
    Run([&] { criteria::AcceptCriteria(app); });
    OkCalc();
    EXPECT_EQ(Messages(), std::vector<std::string>(6, "Error in LVLtest"));
    EXPECT_EQ(Captions(), (std::array<std::string, 5>{"", "", "", "", ""}));
    EXPECT_EQ(Text2("Text7"), "0");
}

}  // namespace
}  // namespace kelvorin::testing
