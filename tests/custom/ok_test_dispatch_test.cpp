// "OK Test" hands the size to its check and follows the check's outcome:
// the report only for a check that completed; otherwise the form stays
// (an SCL check's failure also ends Load and Print), and the program never
// leaves no window on screen.

#include <gtest/gtest.h>

#include <stdexcept>

#include "criteria/accepted_criteria.h"
#include "custom_form_fixture.h"

namespace kelvorin::testing {
namespace {

// A makers' product made as a (2) 1-3/4x 11-7/8.
constexpr std::int16_t kVersaLam2800 = 0;
constexpr std::int16_t kCustomScl1 = 23;

class SclDispatchTest : public CustomFormTest, public ::testing::WithParamInterface<std::int16_t> {
public:
    void SetUp() override
    {
        CustomFormTest::SetUp();
        // As the user: the product, its values, "OK Calc" (which makes
        // "OK Test" available), then the size typed.
        Scl(GetParam());
        UseDoubles();
        Values();
        OkCalc();
        Set2("Text6", "(2) 1-3/4x");
        Set2("Text7", "11-7/8");
        scl.passing.insert("11-7/8");
        app.session.load_and_print_flag = -1;
        platform.ForgetShown();
    }
};

TEST_P(SclDispatchTest, ACompletedCheckIsReported)
{
    app.session.load_and_print_flag = 0;  // Load and Print would go on past the report
    OkTest();
    ASSERT_EQ(scl.checked.size(), 1u);
    EXPECT_FALSE(Showing("Form2"));
    EXPECT_TRUE(Showing("Form5"));
}

TEST_P(SclDispatchTest, ACheckThatFailsLeavesTheFormAndEndsLoadAndPrint)
{
    for (const wood::CheckEnd end : {wood::CheckEnd::Failed, wood::CheckEnd::Refused}) {
        scl.ends["11-7/8"] = end;
        app.session.load_and_print_flag = -1;
        OkTest();
        EXPECT_TRUE(Showing("Form2"));
        EXPECT_FALSE(Showing("Form5"));  // no earlier member's results under this size
        EXPECT_EQ(app.session.load_and_print_flag, 0);
    }
    EXPECT_EQ(scl.checked.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Products, SclDispatchTest, ::testing::Values(kVersaLam2800, kCustomScl1),
                         [](const ::testing::TestParamInfo<std::int16_t>& info) {
                             return info.param == kCustomScl1 ? std::string("CustomScl") : std::string("MakersScl");
                         });

class WoodDispatchTest : public CustomFormTest {
public:
    void SetUp() override
    {
        CustomFormTest::SetUp();
        CustomWood();
        wood_double = [this](state::App&) {
            ++checks;
            if (throws) throw std::runtime_error("fault");
            wood::CheckOutcome outcome;
            outcome.Fail("failed");
            return outcome;
        };
        UseDoubles();
        Values();
        forms::user::Click(Ctl2("Wid2x"));
        OkCalc();  // after the group's choice, which asks for it again
        Set2("Text5", "Custom grade");
        Set2("Text6", "(2) 2x");
        Set2("Text7", "10");
        platform.ForgetShown();
    }
    bool throws = false;
    int checks = 0;
};

TEST_F(WoodDispatchTest, ACheckThatDoesNotCompleteBringsTheFormBack)
{
    OkTest();
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(app.forms().Ended());
    EXPECT_TRUE(Showing("Form2"));
}

// A span typed on the criteria form since "OK Calculate": no check, the
// question for "OK Calculate" and the criteria form in front; the form
// keeps the size.
TEST_F(WoodDispatchTest, CriteriaChangedSinceOkCalculateAreNotTested)
{
    Box("Span", "20");
    OkTest();
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{criteria::kCalculateFirst});
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_EQ(Ctl2("Text7").Text(), "10");
}

TEST_F(WoodDispatchTest, AFaultShowsItsMessageAndBringsTheFormBack)
{
    throws = true;
    OkTest();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error Form 2, Cmdtest Customcalc"});
    EXPECT_EQ(LastMessage().icon, platform::MsgIcon::Exclamation);
    EXPECT_FALSE(app.forms().Ended());
    EXPECT_TRUE(Showing("Form2"));
}

}  // namespace
}  // namespace kelvorin::testing
