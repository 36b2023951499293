// The criteria form's activation: the caption by edition, the span-type
// panels, the undoing of "OK Calculate"'s temporary load rewrites (only
// after a calculation), and the status line.

#include <string>
#include <vector>

#include "form1_fixture.h"
#include "numbers/number_reading.h"
#include "numbers/number_text.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

// What "OK Calculate" leaves in the load boxes: each typed load times the
// spacing factor in the general text form, the flag that says so and the
// factor it applied.
class Form1ReturnTest : public Form1Test {
protected:
    // Clicks "Rep" to check repetitive use, then picks the spacing option. "Rep" toggles on each
    // click, so a caller must leave it unchecked before the next call, as the loop in the first
    // test does.
    void ChooseSpacing(const char* option)
    {
        forms::user::Click(Ctl("Rep"));
        forms::user::Click(Ctl(option));
    }
    // Writes what "OK Calculate" would have left in one box: the typed number times the factor,
    // put back as text by DoubleText. For example, "37.4" at 1.6 becomes the text of 37.4 x 1.6.
    void Calculated(const char* name, std::int16_t index, const std::string& typed, double factor)
    {
        Run([&] {
            // Setting the flag to -1 keeps this program-made change from resetting the selection,
            // as with the calculation's own rewrite. It goes back to 0 at once, so that later
            // changes reset it again.
            app.session.suppress_criteria_reset = -1;
            Ctl(name, index).SetText(numbers::DoubleText(numbers::ReadNumber(typed) * factor));
            app.session.suppress_criteria_reset = 0;
        });
    }
    // Leaves the two session values a finished calculation sets, which the next Return() reads:
    // the multiplied flag at -1 and the factor applied. The tests pass a factor of 0 for a
    // calculation that multiplied nothing.
    void CalculationFinished(double factor_applied)
    {
        app.session.spacing_multiplied_flag = -1;
        app.session.spacing_factor_applied = factor_applied;
    }
};

// Dividing by the same factor must give back the exact typed digits, not a near value. For
// example, 37.4 x 1.3333 must come back as "37.4", so the test compares the text and not a number.
TEST_F(Form1ReturnTest, SpacingFactorIsDividedBackOutKeepingTheTypedDigits)
{
    struct Case {
        const char* option;
        double factor;
        std::string typed;
    };
    // Three spacings, each with the shared 37.4 and a second load. "ctr24" is written in lower
    // case because that is the control's name.
    const std::vector<Case> cases{{"Ctr16", 1.3333, "37.4"}, {"Ctr16", 1.3333, "150"}, {"Ctr19", 1.6, "37.4"},
                                  {"Ctr19", 1.6, "12.25"},   {"ctr24", 2.0, "37.4"},    {"ctr24", 2.0, "1500"}};
    for (const Case& c : cases) {
        ChooseSpacing(c.option);
        // The four boxes come from different families and indices: the single uniform box, live
        // point 5, partial 0 and live partial 4. Every one must be divided.
        Calculated("UNIF", -1, c.typed, c.factor);
        Calculated("LPT", 5, c.typed, c.factor);
        Calculated("PAR", 0, c.typed, c.factor);
        Calculated("LPAR", 4, c.typed, c.factor);
        CalculationFinished(c.factor);
        // Hiding and showing the form runs the activation, which divides the factor back out of
        // the boxes.
        Return();
        for (auto [name, index] : std::vector<std::pair<const char*, std::int16_t>>{
                 {"UNIF", -1}, {"LPT", 5}, {"PAR", 0}, {"LPAR", 4}}) {
            EXPECT_EQ(Ctl(name, index).Text(), c.typed) << c.option << " " << name;
        }
        // Boxes without a load stay empty.
        EXPECT_EQ(Ctl("PT", 2).Text(), "");
        EXPECT_EQ(Ctl("LUNIF").Text(), "");
        // The activation clears the flag after dividing, so a second return cannot divide the
        // boxes again.
        EXPECT_EQ(app.session.spacing_multiplied_flag, 0);
        forms::user::Click(Ctl("Rep"));  // unchecked for the next case
    }
}

TEST_F(Form1ReturnTest, NoDivisionWithoutSpacingRepetitiveUseOrACalculation)
{
    // 12 in. multiplies nothing.
    ChooseSpacing("Ctr12");
    SetByCode("UNIF", -1, "37.4");
    // The flag is set but the factor applied is 0. The typed 37.4 must stand, so the activation
    // divides by nothing here.
    CalculationFinished(0);
    Return();
    EXPECT_EQ(Ctl("UNIF").Text(), "37.4");

    // A return from help or the default settings form: the loads typed
    // since the last activation stand.
    forms::user::Click(Ctl("Ctr16"));
    // No CalculationFinished: the previous Return cleared the flag. So even with 16 in. chosen and
    // "Rep" checked, the 80 must not be divided.
    SetByCode("UNIF", -1, "80");
    Return();
    EXPECT_EQ(Ctl("UNIF").Text(), "80");

    // Repetitive use unchecked: the calculation multiplied nothing, nothing
    // is divided, and the flag is cleared all the same.
    forms::user::Click(Ctl("Rep"));
    SetByCode("UNIF", -1, "80");
    // The flag is set again with a factor of 0. The text stays, but the flag must still come back
    // cleared.
    CalculationFinished(0);
    Return();
    EXPECT_EQ(Ctl("UNIF").Text(), "80");
    EXPECT_EQ(app.session.spacing_multiplied_flag, 0);
}

TEST_F(Form1ReturnTest, SlopeAdjustedLoadsAreWrittenBackOnlyAfterACalculation)
{
    forms::user::Click(Ctl("Roofbutton"));
    // The saved values are the loads before the slope adjustment. The boxes get the adjusted texts
    // set below, and the write-back replaces them.
    app.loads.saved_uniform_load = 37.4f;
    // A zero marks a partial box without a saved load. PAR 1 must stay empty after the write-back
    // and not show "0".
    app.loads.saved_partial_loads = {120.0f, 0.0f, 0.0f, 55.5f, 0.0f};
    SetByCode("UNIF", -1, "41.2");
    SetByCode("LUNIF", -1, "20");
    SetByCode("PAR", 0, "131.9");
    SetByCode("PAR", 3, "60");

    Return();  // no calculation since the last activation
    EXPECT_EQ(Ctl("UNIF").Text(), "41.2");
    EXPECT_EQ(Ctl("PAR", 0).Text(), "131.9");

    // Factor 0 since no spacing is chosen. The set flag alone must trigger the slope write-back.
    CalculationFinished(0);
    Return();
    EXPECT_EQ(Ctl("UNIF").Text(), "37.4");
    EXPECT_EQ(Ctl("LUNIF").Text(), "20");  // live loads are never adjusted
    // The saved 120.0f comes back as "120" and 55.5f as "55.5", with no trailing zeros.
    EXPECT_EQ(Ctl("PAR", 0).Text(), "120");
    EXPECT_EQ(Ctl("PAR", 3).Text(), "55.5");
    EXPECT_EQ(Ctl("PAR", 1).Text(), "");
}

TEST_F(Form1ReturnTest, SlopeWriteBackComesAfterTheSpacingUndo)
{
    ChooseSpacing("ctr24");
    forms::user::Click(Ctl("Roofbutton"));
    app.loads.saved_uniform_load = 37.4f;
    // UNIF now shows 90 (45 x 2) and LUNIF shows 40 (20 x 2).
    Calculated("UNIF", -1, "45", 2.0);
    Calculated("LUNIF", -1, "20", 2.0);
    CalculationFinished(2.0);
    Return();
    // Had the slope write-back come first, the spacing undo would have halved the saved 37.4 to
    // 18.7. The result 37.4 shows the write-back ran last.
    EXPECT_EQ(Ctl("UNIF").Text(), "37.4");
    // Live loads take no slope write-back, so only the division applies: 40 / 2 = 20.
    EXPECT_EQ(Ctl("LUNIF").Text(), "20");
}

TEST_F(Form1ReturnTest, RewritesOfTheReturnDoNotResetTheSelection)
{
    app.selection.selection_status_text = "OK";
    app.selection.selected_member_text = "2 - 2x10";
    ChooseSpacing("Ctr16");
    // Set again after ChooseSpacing's clicks, so that only the return's own rewrites are on trial.
    app.selection.selection_status_text = "OK";
    Calculated("UNIF", -1, "150", 1.3333);
    CalculationFinished(1.3333);
    Return();
    EXPECT_EQ(Ctl("UNIF").Text(), "150");
    EXPECT_EQ(app.selection.selection_status_text, "OK");
    // The refill flag must not be left set after the return.
    EXPECT_EQ(app.session.load_box_refill_flag, 0);
}

TEST_F(Form1Test, CaptionNamesTheEditionInForce)
{
    struct Case {
        Nds edition;
        std::string caption;
    };
    for (const Case& c : std::vector<Case>{{Nds::E2001, " Kelvorin Criteria Form 1  NDS 2001"},
                                           {Nds::E2005, " Kelvorin Criteria Form 1  NDS 2005"},
                                           {Nds::E2012, " Kelvorin Criteria Form 1  NDS 2012"},
                                           {Nds::E2015, " Kelvorin Criteria Form 1  NDS 2015"},
                                           {Nds::E2024, " Kelvorin Criteria Form 1  NDS 2024"},
                                           {Nds::E1997, " Kelvorin Criteria Form 1"}}) {
        // Setting an edition's flag to -1 puts it in force. Under 1997 the caption names no
        // edition.
        app.nds.SetFlag(c.edition, -1);
        Return();
        EXPECT_EQ(Criteria().Caption(), c.caption);
        EXPECT_TRUE(Ctl("Incised").Visible());
    }
}

TEST_F(Form1Test, CaptionWithoutInGradeOrWithoutAnyEdition)
{
    // Clearing the 2018 flag that the start put in force leaves no edition in force. The
    // activation then leaves the caption as code last set it.
    app.nds.SetFlag(Nds::E2018, 0);
    Run([&] { Criteria().SetCaption("as it stood"); });
    Return();
    EXPECT_EQ(Criteria().Caption(), "as it stood");

    app.nds.SetFlag(Nds::E2015, -1);
    // INGRADE unchecked: 2015 stays in force, but the caption drops the edition, as it does for
    // 1997.
    Run([&] { Ctl("INGRADE").SetValue(std::int16_t{0}); });
    Return();
    EXPECT_EQ(Criteria().Caption(), " Kelvorin Criteria Form 1");
}

TEST_F(Form1Test, ActivationClearsLoadAndPrintAndHidesThePsfPanel)
{
    // Set as a "Load and Print" run would leave it. The activation must clear it again.
    app.session.load_and_print_flag = -1;
    Run([&] { Ctl("FramePSF").SetVisible(true); });
    Return();
    EXPECT_EQ(app.session.load_and_print_flag, 0);
    EXPECT_FALSE(Ctl("FramePSF").Visible());
}

TEST_F(Form1Test, HipsAndValleysComesBackWithOkCalculateDisabled)
{
    forms::user::Click(Ctl("IncButton"));
    forms::user::Click(Ctl("Roofbutton"));
    // The calculator's slope rewrites still stand in both boxes.
    SetByCode("IncTL", -1, "34.14");
    SetByCode("IncUnifTL", -1, "15.0");
    // Each pair holds the text the calculator wrote and the text the user typed. The activation
    // puts the typed text back while a box still holds the written one.
    app.loads.roof_load_rewrites = {{"34.14", "30"}, {"15.0", "12.5"}};
    // Enabled by code, so the test shows the activation disables it: the restored loads need the
    // panel's "OK" again.
    Run([&] { Ctl("CmdOK").SetEnabled(true); });
    Return();
    EXPECT_EQ(Ctl("IncTL").Text(), "30");
    EXPECT_EQ(Ctl("IncUnifTL").Text(), "12.5");
    EXPECT_FALSE(Ctl("CmdOK").Enabled());
    EXPECT_TRUE(Ctl("IncCalcButton").Enabled());
    EXPECT_TRUE(Ctl("IncFrame").Visible());
    EXPECT_FALSE(Ctl("Frame3D3").Visible());
    EXPECT_FALSE(Ctl("Frame3D4").Visible());
    EXPECT_FALSE(Ctl("Frame3D5").Enabled());

    // Back to the simple span, the activation swaps the panels the other way.
    forms::user::Click(Ctl("SimpleSpanbutton"));
    Return();
    EXPECT_FALSE(Ctl("IncFrame").Visible());
    EXPECT_TRUE(Ctl("Frame3D3").Visible());
    EXPECT_TRUE(Ctl("Frame3D5").Enabled());
}

TEST_F(Form1Test, StatusLineShowsTheSelectionWithTodaysDate)
{
    // The fixed clock makes the date part of the caption exact: a month without a leading zero and
    // a two-digit day.
    platform.SetNow({2024, 3, 5, 10, 30, 0});
    app.selection.selected_member_text = "2 - 2x10 DF-L #2";
    struct Case {
        std::string status;
        std::string caption;
    };
    // The order matters. "Fail" shows "Fails", and the unknown "Pending" keeps the caption before
    // it. An empty status shows no selection even though the member text is still set.
    const std::vector<Case> cases{
        {"OK", " Selection:   2 - 2x10 DF-L #2   -  Status: OK   -  Date: 3/05/24"},
        {"Fail", " Selection:   2 - 2x10 DF-L #2   -  Status: Fails   -  Date: 3/05/24"},
        {"Pending", " Selection:   2 - 2x10 DF-L #2   -  Status: Fails   -  Date: 3/05/24"},  // kept
        {"", "   Selection:  None"},
    };
    for (const Case& c : cases) {
        app.selection.selection_status_text = c.status;
        Return();
        EXPECT_EQ(Ctl("SavePanel").Caption(), c.caption) << c.status;
    }
}

}  // namespace
}  // namespace kelvorin::testing
