// The frame of the wood beam check: the refusals of the member entry with
// their messages, beeps and form switches, test and pretest mode, the
// in-grade stop, the zero-value guard, the error trap, the outcome of
// trapped errors in the routines it calls, and the end of a test.

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "entry_refusal_texts.h"
#include "wood/member_entry.h"
#include "wood/next_smaller_app.h"
#include "wood_check_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;
using state::Nds;
using wood::CheckEnd;

class WoodCheckFrameTest : public WoodCheckTest {
public:
    void SpeciesBeam()
    {
        Group(kHemFir);
        Calculate();
        Edition(Nds::E2018);
    }
    void CustomBeam()
    {
        Group(kCustomValues);
        Calculate();
        Edition(Nds::E2018);
        CustomValues("1200", "170", "625", "1.6");
    }
    // The busy form on screen, as while a search runs the checks.
    void ShowBusy() { Run([&] { Form("Form4").Show(); }); }
    // Hides a form with the criteria form on screen, so that the program
    // goes on.
    void Hide(std::string_view name)
    {
        Run([&] {
            Form("Form1").Show();
            Form(name).Hide();
        });
    }
    bool Focused(std::string_view form, std::string_view box)
    {
        return Form(form).ActiveControl() == &Form(form).Ctl(box);
    }
};

struct RefusalCase {
    const char* what;
    std::function<void(WoodCheckFrameTest&)> member;
    EntryNotice notice;
    const char* form_shown;
    const char* focus;  // nullptr: the focus is not moved
    bool hides_busy;
};

TEST_F(WoodCheckFrameTest, EachRefusalShowsItsMessageAndReturnsToTheFormOfEntry)
{
    const RefusalCase cases[] = {
        {"selection form, breadth", [](auto& t) { t.Member("2X", "12", "DF-L #2"); }, kBreadthRefused, "Form3",
         "Text1", true},
        {"selection form, species", [](auto& t) { t.Member("2x", "12", "DF-L #3"); }, kSpeciesRefused, "Form3",
         "Text3", true},
        {"selection form, depth", [](auto& t) { t.Member("2x", "16", "DF-L #2"); }, kDepthRefused, "Form3",
         "Text2", true},
        {"repetitive use with a timber",
         [](auto& t) {
             t.Tick("Rep", true);
             t.Member("6x", "12", "DF-L #2");
         },
         kRepetitiveUseRefused, "Form3", nullptr, true},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpeciesBeam();
        c.member(*this);
        ShowBusy();
        Run([&] { Form("Form3").Hide(); });
        const int beeps = platform.beeps();
        Expect(c.notice.text, c.notice.icon);
        const wood::CheckOutcome outcome = Check();
        EXPECT_EQ(outcome.end, CheckEnd::Refused);
        EXPECT_EQ(outcome.message, c.notice.text);
        EXPECT_EQ(LastMessage().prompt, c.notice.text);
        EXPECT_EQ(platform.beeps(), beeps + 1);
        EXPECT_TRUE(Showing(c.form_shown));
        EXPECT_EQ(Showing("Form4"), !c.hides_busy);
        if (c.focus != nullptr) {
            EXPECT_TRUE(Focused(c.form_shown, c.focus));
        }
        EXPECT_FALSE(Showing("Form5"));
        Tick("Rep", false);
    }
}

TEST_F(WoodCheckFrameTest, CustomValueRefusalsReturnToTheCustomValuesForm)
{
    const RefusalCase cases[] = {
        {"breadth", [](auto& t) { t.CustomMember("Wid2x", "7-1/2x", "10"); }, kCustomBreadthRefused, "Form2",
         "Text6", true},
        {"depth", [](auto& t) { t.CustomMember("Wid2x", "2x", "16"); }, kCustomDepthRefused, "Form2", "Text7",
         true},
        // Headers: a 2x label passes the form's breadth check, not the
        // header breadths. No beep, the busy form stays.
        {"header breadth", [](auto& t) { t.CustomMember("WidGLBHDR", "2x", "12"); }, kBreadthFormatRefused,
         "Form2", "Text6", false},
        // "Glu-Lam Beams" passes "3-1/2x", which names no member.
        {"breadth of no member", [](auto& t) { t.CustomMember("WidGLB", "3-1/2x", "12"); },
         kBreadthFormatRefused, "Form2", "Text6", false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        CustomBeam();
        c.member(*this);
        ShowBusy();
        Run([&] { Form("Form2").Hide(); });
        const int beeps = platform.beeps();
        Expect(c.notice.text, c.notice.icon);
        EXPECT_EQ(Check().end, CheckEnd::Refused);
        EXPECT_EQ(LastMessage().prompt, c.notice.text);
        EXPECT_EQ(platform.beeps(), beeps + (c.notice.beep ? 1 : 0));
        EXPECT_TRUE(Showing("Form2"));
        EXPECT_FALSE(Showing("Form3"));
        // Where the check leaves the busy form, the custom values form's
        // showing hides it.
        EXPECT_FALSE(Showing("Form4"));
        EXPECT_TRUE(Focused("Form2", c.focus));
        // The member was copied into the selection form's boxes and stays.
        EXPECT_EQ(Form("Form3").Ctl("Text1").Text(), Form("Form2").Ctl("Text6").Text());
    }
}

TEST_F(WoodCheckFrameTest, ACustomBreadthThatNamesNoMemberLeavesOnlyTheCustomValuesForm)
{
    // "Glu-Lam Beams" passes "3-1/2x", which names no member. (In this group
    // the selection form's activation hands over to the custom values form,
    // so "OK Test" comes from there.)
    CustomBeam();
    CustomMember("WidGLB", "3-1/2x", "12");
    Expect(kBreadthFormatRefused.text, kBreadthFormatRefused.icon);
    EXPECT_EQ(Check().end, CheckEnd::Refused);
    EXPECT_EQ(LastMessage().prompt, kBreadthFormatRefused.text);
    EXPECT_TRUE(Showing("Form2"));
    EXPECT_FALSE(Showing("Form3"));
    EXPECT_TRUE(Focused("Form2", "Text6"));
}

TEST(MemberEntryNoticeTest, EachRefusalReadsLineByLineWithItsIconAndBeep)
{
    const std::pair<wood::EntryRefusal, EntryNotice> cases[] = {
        {wood::EntryRefusal::CustomBreadth, kCustomBreadthRefused},
        {wood::EntryRefusal::CustomDepth, kCustomDepthRefused},
        {wood::EntryRefusal::Breadth, kBreadthRefused},
        {wood::EntryRefusal::Species, kSpeciesRefused},
        {wood::EntryRefusal::Depth, kDepthRefused},
        {wood::EntryRefusal::HeaderBreadth, kBreadthFormatRefused},
        {wood::EntryRefusal::UnknownBreadth, kBreadthFormatRefused},
        {wood::EntryRefusal::RepetitiveUse, kRepetitiveUseRefused},
    };
    for (const auto& [refusal, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(refusal));
        const wood::RefusalNotice notice = wood::NoticeOf(refusal);
        EXPECT_EQ(notice.text, expected.text);
        EXPECT_EQ(notice.icon, expected.icon);
        EXPECT_EQ(notice.beep, expected.beep);
    }
}

TEST_F(WoodCheckFrameTest, PretestShowsNothingAndSkipsTheRepetitiveUseRefusal)
{
    SpeciesBeam();
    Hide("Form3");
    Member("2X", "12", "DF-L #2");
    wood::CheckOutcome outcome = Pretest();
    EXPECT_EQ(outcome.end, CheckEnd::Refused);
    EXPECT_EQ(outcome.message, kBreadthRefused.text);
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(platform.beeps(), 0);
    EXPECT_FALSE(Showing("Form3"));

    Tick("Rep", true);
    app.adjustment_factors.cr = 1.15f;
    Member("6x", "12", "DF-L #2");
    outcome = Pretest();
    EXPECT_TRUE(outcome.Completed()) << outcome.message;
    EXPECT_GT(app.member_section.s, 0);
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_EQ(app.session.pretest_flag, -1);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(WoodCheckFrameTest, ARoundMemberIsAlwaysATest)
{
    CustomBeam();
    // The selection form was on screen: its activation ran before the
    // member was entered.
    Run([&] { Form("Form3").Show(); });
    CustomMember("Wid6x", "12 in.", "Round");
    Run([&] {
        Form("Form2").Ctl("Roundoption").SetValue(true);
        Form("Form2").Ctl("Diam").SetText("12");
    });
    app.adjustment_factors.cd = 0;  // the round member takes CD from the duration box
    Box("Dur", "1.15");
    EXPECT_TRUE(Pretest().Completed());
    EXPECT_EQ(app.session.pretest_flag, 0);
    EXPECT_FALSE(Showing("Form2"));
    EXPECT_FALSE(Showing("Form3"));
    EXPECT_TRUE(Showing("Form5"));
    EXPECT_FLOAT_EQ(app.member_section.depth, 12);
    EXPECT_FLOAT_EQ(app.adjustment_factors.cd, 1.15f);
    EXPECT_FLOAT_EQ(app.adjustment_factors.cr, 1.0f);
    EXPECT_EQ(app.size_search.next_smaller_passes_flag, 0);
}

TEST_F(WoodCheckFrameTest, ATestEndsOnTheTestReport)
{
    SpeciesBeam();
    Member("(3) 2x", "12", "DF-L #2");
    Run([&] { Form("Form3").SetMousePointer(forms::MousePointer::Hourglass); });
    EXPECT_TRUE(Check().Completed());
    EXPECT_TRUE(Showing("Form5"));
    EXPECT_FALSE(Showing("Form3"));
    EXPECT_EQ(Form("Form3").Pointer(), forms::MousePointer::Default);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(WoodCheckFrameTest, TheInGradeSwitchOffStopsEverySpeciesGroupCheck)
{
    SpeciesBeam();
    Tick("INGRADE", false);
    Member("(3) 2x", "12", "DF-L #2");
    Run([&] { Form("Form3").SetMousePointer(forms::MousePointer::Hourglass); });
    Expect("Database search error in calc module", MsgIcon::None);
    EXPECT_EQ(Check().end, CheckEnd::Refused);
    EXPECT_EQ(LastMessage().prompt, "Database search error in calc module");
    EXPECT_EQ(Form("Form3").Pointer(), forms::MousePointer::Default);
    EXPECT_FALSE(Showing("Form5"));
    // Even under NDS 1997; in pretest mode without a word.
    Edition(Nds::E1997);
    const std::size_t shown = platform.messages().size();
    EXPECT_EQ(Pretest().message, "Database search error in calc module");
    EXPECT_EQ(platform.messages().size(), shown);

    // The searches ask once, before their first pretest.
    Expect("Database search error in calc module", MsgIcon::None);
    EXPECT_EQ(wood::CheckBeforeSearch(app), wood::SearchPrecondition::Stop);
}

TEST_F(WoodCheckFrameTest, TheSearchesAreWarnedOnceOfAMissingEdition)
{
    Group(kHemFir);
    Box("UBLtext", "8");
    Calculate();
    Edition(std::nullopt);
    Expect("NDS Version not found for stability calc", MsgIcon::Exclamation);
    EXPECT_EQ(wood::CheckBeforeSearch(app), wood::SearchPrecondition::Proceed);
    // Each pretest then carries the warning in its outcome only; the span's
    // CL comes from the KbE rule.
    Member("(2) 2x", "12", "DF-L #2");
    const wood::CheckOutcome outcome = Pretest();
    EXPECT_TRUE(outcome.Completed());
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0], "NDS Version not found for stability calc");
    EXPECT_EQ(platform.messages().size(), 1u);
    EXPECT_LT(app.stability.cl, 1.0f);
    // A test shows it.
    Expect("NDS Version not found for stability calc", MsgIcon::Exclamation);
    EXPECT_TRUE(Check().Completed());
}

TEST_F(WoodCheckFrameTest, AZeroValueStopsTheCheckAndClearsFbPrime)
{
    CustomBeam();
    CustomMember("Wid2x", "(3) 2x", "12");
    EXPECT_TRUE(Check().Completed());
    ASSERT_GT(app.design_values.fb_prime, 0);
    Hide("Form2");
    CustomValues("", "170", "625", "1.6");  // no Fb
    Expect("Calc module, zero value error!", MsgIcon::Exclamation);
    const wood::CheckOutcome outcome = Check();
    EXPECT_EQ(outcome.end, CheckEnd::Refused);
    EXPECT_EQ(outcome.message, "Calc module, zero value error!");
    EXPECT_EQ(app.design_values.fb_prime, 0);
    EXPECT_EQ(app.design_checks.s_req, 0);
    EXPECT_FALSE(Showing("Form2"));
}

TEST_F(WoodCheckFrameTest, ARunTimeErrorIsTrappedWithItsDescription)
{
    // A custom Fc-perp beyond an Integer: "Overflow", nothing more runs and
    // no form is switched.
    CustomBeam();
    CustomValues("1200", "170", "40000", "1.6");
    CustomMember("Wid2x", "(3) 2x", "12");
    Hide("Form2");
    platform.ExpectMessage(
        {platform::MsgAnswer::Ok, "Overflow", "Kelvorin Errortrap Calc-1", MsgIcon::Exclamation, std::nullopt});
    const wood::CheckOutcome outcome = Check();
    EXPECT_EQ(outcome.end, CheckEnd::Failed);
    EXPECT_EQ(outcome.message, "Overflow");
    EXPECT_EQ(LastMessage().prompt, "Overflow");
    EXPECT_FALSE(Showing("Form2"));
    EXPECT_FALSE(Showing("Form5"));
    EXPECT_EQ(app.design_values.fb_prime, 0);
}

TEST_F(WoodCheckFrameTest, ATrappedErrorInACalledRoutineFailsTheCheckWhichGoesOn)
{
    CustomBeam();
    CustomMember("Wid2x", "(3) 2x", "12");
    // F'v of 0: the required area divides by it.
    CustomValues("1200", "0", "625", "1.6");
    Expect("Error at Large Moment Shear Reduction", MsgIcon::None);
    wood::CheckOutcome outcome = Check();
    EXPECT_EQ(outcome.end, CheckEnd::Failed);
    EXPECT_EQ(outcome.message, "Error at Large Moment Shear Reduction");
    EXPECT_FALSE(Showing("Form5"));  // the check went on to the end, but shows no report
    EXPECT_GT(app.design_checks.s_req, 0);

    // E of 0: the deflection routine divides by E'I.
    CustomValues("1200", "170", "625", "0");
    Expect("Error in deflection calc", MsgIcon::Exclamation);
    outcome = Check();
    EXPECT_EQ(outcome.message, "Error in deflection calc");
    EXPECT_EQ(outcome.end, CheckEnd::Failed);
    // In pretest mode the same failure is only in the outcome.
    const std::size_t shown = platform.messages().size();
    outcome = Pretest();
    EXPECT_EQ(outcome.end, CheckEnd::Failed);
    EXPECT_EQ(platform.messages().size(), shown);
}

TEST_F(WoodCheckFrameTest, ARefusedCheckLeavesNothingOfTheMemberBefore)
{
    SpeciesBeam();
    Member("(3) 2x", "12", "DF-L #2");
    ASSERT_TRUE(Pretest().Completed());
    ASSERT_GT(app.member_section.s, 0);
    ASSERT_EQ(app.size_search.next_smaller_passes_flag, -1);  // three 2x10s also carry this beam
    Member("(3) 2x", "16", "DF-L #2");
    EXPECT_EQ(Pretest().end, CheckEnd::Refused);
    EXPECT_EQ(app.member_section.s, 0);
    EXPECT_EQ(app.member_section.depth, 0);
    EXPECT_EQ(app.design_values.fb_prime, 0);
    EXPECT_EQ(app.design_checks.s_req, 0);
    EXPECT_EQ(app.design_checks.fv_actual, 0);
    EXPECT_EQ(app.analysis.deflection.defl_total, 0);
    EXPECT_EQ(app.size_search.next_smaller_passes_flag, 0);
    EXPECT_EQ(app.size_search.next_larger_size_text, "");
    // What the calling form set stays.
    EXPECT_EQ(app.adjustment_factors.cd, 1.0f);
    EXPECT_EQ(app.adjustment_factors.cr, 1.0f);
}

TEST_F(WoodCheckFrameTest, TheNextSmallerCheckStopsOnAZeroFactorWithoutPassing)
{
    SpeciesBeam();
    Member("(2) 2x", "12", "DF-L #2");
    ASSERT_TRUE(Pretest().Completed());
    app.session.pretest_flag = 0;
    app.adjustment_factors.cf_smaller = 0;
    Run([&] { Form("Form3").SetMousePointer(forms::MousePointer::Hourglass); });
    Expect("Error: Next Smaller Size, zero value", MsgIcon::None);
    wood::CheckOutcome outcome;
    Run([&] { outcome = wood::CheckNextSmallerSize(app); });
    EXPECT_EQ(outcome.end, CheckEnd::Failed);
    EXPECT_EQ(app.size_search.next_smaller_passes_flag, 0);
    EXPECT_EQ(Form("Form3").Pointer(), forms::MousePointer::Default);

    // An SCL product says so in its own words, leading blank included.
    Run([&] { Form1().Ctl("group", 7).SetValue(true); });
    Expect(" Error @ Next Smaller Size LVL Fbadj", MsgIcon::None);
    Run([&] { outcome = wood::CheckNextSmallerSize(app); });
    EXPECT_EQ(LastMessage().prompt, " Error @ Next Smaller Size LVL Fbadj");

    // No smaller depth: the flag is 0 and nothing is said.
    app.size_search.next_smaller_depth = 0;
    app.size_search.next_smaller_passes_flag = -1;
    Run([&] { outcome = wood::CheckNextSmallerSize(app); });
    EXPECT_TRUE(outcome.Completed());
    EXPECT_EQ(app.size_search.next_smaller_passes_flag, 0);
}

}  // namespace
}  // namespace kelvorin::testing
