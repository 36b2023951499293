// Opening the column criteria form from the criteria form: its caption by
// the NDS edition in force, the column type and value group it starts with,
// the project title it takes, and what each activation sets.

#include <gmock/gmock.h>

#include "column_form_fixture.h"
#include "columns/column_option_choice.h"

namespace kelvorin::testing {
namespace {

using state::Nds;

// One edition case: the name that becomes the test's suffix, the NDS flag to raise (none for
// nullopt), and the caption Form18 must then show.
struct CaptionCase {
    const char* name;
    std::optional<Nds> edition;
    const char* caption;
};

class ColumnCaptionTest : public ColumnFormTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(ColumnCaptionTest, NamesTheEditionInForce)
{
    ShowCriteriaForm();
    // Whichever edition is current has its flag cleared with 0, so the case's edition, raised with
    // -1, is the only flag in force; a nullopt case leaves no flag set at all.
    if (const auto current = app.nds.Current()) app.nds.SetFlag(*current, 0);
    if (GetParam().edition) app.nds.SetFlag(*GetParam().edition, -1);
    // The flags are set before "&Columns" is clicked, because the caption is read on the way to
    // showing Form18.
    Click("Form1", "MnuColDesign");
    EXPECT_EQ(Form18().Caption(), GetParam().caption);
}

// The "None" case expects NDS 2001, the same caption as the Nds2001 case. The name generator
// yields test names such as EveryEdition/ColumnCaptionTest.NamesTheEditionInForce/Nds2015.
INSTANTIATE_TEST_SUITE_P(
    EveryEdition, ColumnCaptionTest,
    ::testing::Values(CaptionCase{"None", std::nullopt, " Kelvorin Column Criteria Form 1  NDS 2001"},
                      CaptionCase{"Nds1997", Nds::E1997, " Kelvorin Column Criteria Form 1  NDS 1997"},
                      CaptionCase{"Nds2001", Nds::E2001, " Kelvorin Column Criteria Form 1  NDS 2001"},
                      CaptionCase{"Nds2005", Nds::E2005, " Kelvorin Column Criteria Form 1  NDS 2005"},
                      CaptionCase{"Nds2012", Nds::E2012, " Kelvorin Column Criteria Form 1  NDS 2012"},
                      CaptionCase{"Nds2015", Nds::E2015, " Kelvorin Column Criteria Form 1  NDS 2015"},
                      CaptionCase{"Nds2018", Nds::E2018, " Kelvorin Column Criteria Form 1  NDS 2018"},
                      CaptionCase{"Nds2024", Nds::E2024, " Kelvorin Column Criteria Form 1  NDS 2024"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

TEST_F(ColumnFormTest, ColumnsShowsTheColumnFormAndHidesTheCriteriaForm)
{
    OpenColumns();
    EXPECT_TRUE(Showing("Form18"));
    EXPECT_FALSE(Showing("Form1"));
    EXPECT_EQ(app.forms().ActiveForm(), &Form18());
}

TEST_F(ColumnFormTest, TheLoadStartsASolidPostAndTakesTheProjectTitle)
{
    ShowCriteriaForm();
    // The title goes into Form1's Proj box from code before "&Columns", so the load has it to copy
    // into ColumnProj.
    Run([&] { Form("Form1").Ctl("Proj").SetText("Smith Garage"); });
    app.nds.SetFlag(Nds::E1997, -1);
    Click("Form1", "MnuColDesign");

    EXPECT_EQ(Text18("ColumnProj"), "Smith Garage");
    // The load starts with Solid Sawn 6x+, Post and Timber, and Wood; of the four column types
    // only the solid option is enabled.
    EXPECT_TRUE(Chosen18("CSolidButton"));
    EXPECT_TRUE(Chosen18("TimberButton"));
    EXPECT_TRUE(Chosen18("WoodButton"));
    EXPECT_TRUE(Ctl18("CSolidButton").Enabled());
    for (const char* other : {"CNailedButton", "CBoltedButton", "cSolid4xbutton"}) {
        EXPECT_FALSE(Ctl18(other).Enabled()) << other;
    }
    // Incising is offered under every edition, NDS 1997 included.
    EXPECT_TRUE(Ctl18("ColIncised").Visible());
    // Incising starts unticked, and both load factors start at "1.00".
    EXPECT_EQ(Ctl18("ColIncised").Value(), 0);
    EXPECT_EQ(Text18("cDurText"), "1.00");
    EXPECT_EQ(Text18("cModeText"), "1.00");
    // The wind stud frame starts hidden.
    EXPECT_FALSE(Ctl18("WindFrame").Visible());
}

TEST_F(ColumnFormTest, TheStudPanelHoldsItsStartingContents)
{
    OpenColumns();
    EXPECT_EQ(Text18("AxialDurTextbox"), "1.0");
    EXPECT_EQ(Text18("BegA"), "0");
    EXPECT_EQ(Text18("DurWindTextbox"), "1.6");
    EXPECT_EQ(Text18("WindStudSpacing"), "16");
    // A Value of 1 is a ticked box and 0 an unticked one.
    EXPECT_EQ(Ctl18("RepWindStud").Value(), 1);
    EXPECT_EQ(Ctl18("RepIBCCheck").Value(), 0);
    for (const char* box : {"AxialPLFtextbox", "AxialPointTextbox", "WindA", "WindB", "WindC", "BegB", "BegC", "EndA",
                            "EndB", "EndC", "WindStudHt", "WindStudFb", "WindStudFc", "WindStudE"}) {
        EXPECT_EQ(Text18(box), "") << box;
    }
    // The size lists come with the load at their first items; the species
    // list waits for the species setup.
    EXPECT_EQ(Ctl18("BreadthCombo").ListCount(), 6);
    EXPECT_EQ(Ctl18("BreadthCombo").Text(), "2x");
    EXPECT_EQ(Ctl18("DepthCombo").ListCount(), 3);
    EXPECT_EQ(Ctl18("DepthCombo").Text(), "4");
    EXPECT_EQ(Ctl18("WindStudCombo").ListCount(), 0);
    EXPECT_EQ(Text18("WindStudCombo"), "");
}

// The load and the resets choose options that may already be chosen: their
// handlers must run all the same, for they set up the layout.
TEST_F(ColumnFormTest, ChoosingAChosenOptionRunsItsHandler)
{
    OpenColumns();
    int clicks = 0;
    forms::Control& solid = Ctl18("CSolidButton");
    // The option's click handler is replaced with a counter, so only calls reaching CSolidButton's
    // handler are counted.
    solid.on_click = [&clicks](forms::Control&) { ++clicks; };
    // CSolidButton is already chosen by the load, yet the handler runs once.
    Run([&] { columns::ChooseOption(solid); });
    EXPECT_EQ(clicks, 1);
    // Choosing CNailedButton moves the choice off CSolidButton; the nailed handler is not counted.
    Run([&] { columns::ChooseOption(Ctl18("CNailedButton")); });
    Run([&] { columns::ChooseOption(solid); });
    // A count of 2 means each ChooseOption on CSolidButton ran its handler exactly once, whether
    // the option was chosen already or not.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(Chosen18("CSolidButton"));
    EXPECT_FALSE(Chosen18("CNailedButton"));
}

TEST_F(ColumnFormTest, EachActivationShowsImportOnlyAfterABeam)
{
    OpenColumns();
    EXPECT_FALSE(Ctl18("ImportButton").Visible()) << "no beam calculated";
    EXPECT_FALSE(Ctl18("StudReportbutton").Enabled());
    EXPECT_THAT(Ctl18("SteelInfoLabel").Caption(),
                ::testing::StartsWith("All steel column selections are symetrical in plane D1 and D2.  Your column "
                                      "choices will be either round or square.   The round columns"));
    EXPECT_THAT(Ctl18("SteelInfoLabel").Caption(),
                ::testing::EndsWith("modifiers do not apply.  The K (Ke), 'buckling mode' default is 1.00."));

    // With a nonzero app.analysis.v, the next activation shows Import.
    app.analysis.v = 0.5f;
    Run([&] {
        Form18().Hide();
        // StudReportbutton is enabled while the form is hidden, so the disabled state after Show
        // proves the activation itself disables it.
        Ctl18("StudReportbutton").SetEnabled(true);
        Form18().Show();
    });
    EXPECT_TRUE(Ctl18("ImportButton").Visible());
    EXPECT_FALSE(Ctl18("StudReportbutton").Enabled());

    // Setting app.analysis.v back to 0 hides Import again, so each activation decides its
    // visibility anew.
    app.analysis.v = 0;
    Run([&] {
        Form18().Hide();
        Form18().Show();
    });
    EXPECT_FALSE(Ctl18("ImportButton").Visible());
}

}  // namespace
}  // namespace kelvorin::testing
