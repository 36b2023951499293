// Each showing of the custom values form: the panels of the material group,
// the NDS prompt, the moment and reactions, the selection line and the
// product chosen again only at the first showing after a load.

#include <stdexcept>

#include "files/scl_files_saved.h"
#include "shown_form_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;
using state::Nds;

class ShowingTest : public ShownFormTest {
protected:
    void SetUp() override
    {
        SaveSclValuesFiles(app);  // not a first start
        ShownFormTest::SetUp();
    }
};

// "#,###" leaves a zero out, "#,##0" writes it; both round to whole
// pounds and group thousands.
TEST_F(ShowingTest, MomentAndReactions)
{
    struct Case {
        float moment, r1, r2;
        const char *moment_line, *r1_line, *r2_line;
    };
    const Case cases[] = {
        {12345.6f, 0, 0, "Max Moment = 12,346 ft-lbs", "Reaction 1 = 0", "Reaction 2 = "},
        {0, 1234.5f, 98765.4f, "Max Moment =  ft-lbs", "Reaction 1 = 1,235", "Reaction 2 = 98,765"},
        {999.4f, 0.4f, 1000, "Max Moment = 999 ft-lbs", "Reaction 1 = 0", "Reaction 2 = 1,000"},
    };
    Group(kCustomValues);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment_line);
        app.analysis.design_moment = c.moment;
        app.analysis.r1_total = c.r1;
        app.analysis.r2_total = c.r2;
        Return();
        EXPECT_EQ(Ctl("MOMENT").Caption(), c.moment_line);
        EXPECT_EQ(Ctl("Reac1").Caption(), c.r1_line);
        EXPECT_EQ(Ctl("Reac2").Caption(), c.r2_line);
    }
}

// The date is the clock's when the form is shown.
TEST_F(ShowingTest, SelectionLine)
{
    platform.SetNow({2025, 3, 5, 9, 30, 0});
    Group(kCustomValues);
    Show();
    struct Case {
        const char* status;
        const char* line;
    };
    const Case cases[] = {
        {"", "   Selection:  None"},
        {"Fail", " Selection: (2) 2x 12  DF #2 - Status: Fails - Date: 3/05/25"},
        {"OK", " Selection: (2) 2x 12  DF #2 - Status: OK - Date: 3/05/25"},
        // Any other status leaves the line as the last showing wrote it.
        {"Pending", " Selection: (2) 2x 12  DF #2 - Status: OK - Date: 3/05/25"},
    };
    app.selection.selected_member_text = "(2) 2x 12  DF #2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        app.selection.selection_status_text = c.status;
        Return();
        EXPECT_EQ(Ctl("CurrentBeamPanel").Caption(), c.line);
    }
    // A criteria file's saved selection: the criteria form's panel as it is.
    app.selection.saved_selection_flag = true;
    Run([&] { Form("Form1").Ctl("SavePanel").SetCaption("  Saved Selection:   4x 12  HF #2   -  Status: OK"); });
    Return();
    EXPECT_EQ(Ctl("CurrentBeamPanel").Caption(), "  Saved Selection:   4x 12  HF #2   -  Status: OK");
}

TEST_F(ShowingTest, NdsPromptNamesTheEditionInForce)
{
    Group(kCustomValues);
    const std::pair<Nds, const char*> cases[] = {
        {Nds::E1997, "Enter NDS 1997 values"}, {Nds::E2001, "Enter NDS 2001 values"},
        {Nds::E2005, "Enter NDS 2005 values"}, {Nds::E2012, "Enter NDS 2012 values"},
        {Nds::E2015, "Enter NDS 2015 values"}, {Nds::E2018, "Enter NDS 2018 values"},
        {Nds::E2024, "Enter NDS 2024 values"},
    };
    for (const auto& [edition, prompt] : cases) {
        app.nds.SetFlag(edition, -1);
        Return();
        EXPECT_EQ(Ctl("NDSlabel").Caption(), prompt);
    }
    // With none in force the prompt keeps what it said.
    app.nds.SetFlag(Nds::E2024, 0);
    Return();
    EXPECT_EQ(Ctl("NDSlabel").Caption(), "Enter NDS 2024 values");
    // 2018 set, then 2005: the program holds one edition, the one set last.
    app.nds.SetFlag(Nds::E2018, -1);
    app.nds.SetFlag(Nds::E2005, -1);
    Return();
    EXPECT_EQ(Ctl("NDSlabel").Caption(), "Enter NDS 2005 values");
}

TEST_F(ShowingTest, PanelsOfTheMaterialGroup)
{
    struct Case {
        std::int16_t group;
        bool scl;
    };
    for (const Case c : {Case{kScl, true}, Case{kCustomValues, false}}) {
        SCOPED_TRACE(c.group);
        Group(c.group);  // unloads the form: it loads afresh
        Show();
        EXPECT_EQ(Ctl("Frame3D4").Visible(), c.scl);
        EXPECT_EQ(Ctl("Frame3D2").Visible(), !c.scl);
        EXPECT_EQ(Ctl("NDSlabel").Visible(), !c.scl);
        EXPECT_EQ(Ctl("LVLLoadDefault").Visible(), c.scl);
        EXPECT_EQ(Ctl("LVLsavedefault").Visible(), c.scl);
        EXPECT_EQ(Ctl("LoadVal").Visible(), !c.scl);
        EXPECT_EQ(Ctl("SaveVal").Visible(), !c.scl);
        EXPECT_EQ(Ctl("MnuLoadCustom").Enabled(), !c.scl);
        EXPECT_EQ(Ctl("MnuSaveCustom").Enabled(), !c.scl);
        EXPECT_EQ(Ctl("CustomIngradeSP").Visible(), !c.scl);  // 2x group
        EXPECT_EQ(Ctl("Button2x").Visible(), !c.scl);
        EXPECT_EQ(Ctl("Wid2x").Value(), c.scl ? 0 : -1);
        EXPECT_FALSE(Ctl("boisenote").Visible());
        EXPECT_FALSE(Ctl("SPG").Visible());
        for (const char* example : {"Label33", "Label34", "Label35"}) EXPECT_FALSE(Ctl(example).Visible());
        if (!c.scl) {
            EXPECT_FALSE(Ctl("Text8").Visible());
            EXPECT_FALSE(Ctl("LVLbut", 0).Visible());
            EXPECT_EQ(Ctl("LVLab", 0).Caption(), "");
        } else {
            EXPECT_EQ(Ctl("Combo1").ListIndex(), 0);
            EXPECT_EQ(Ctl("LVLname").Caption(), "Boise Cascade LVL");
        }
    }
}

// The product saved last is chosen at the first showing after a load only:
// a return from the help or the notes keeps the user's product.
TEST_F(ShowingTest, TheSavedProductIsChosenOnlyAtTheFirstShowing)
{
    Group(kScl);
    Show();
    EXPECT_EQ(Ctl("Combo1").ListIndex(), 0);
    forms::user::ChooseItem(Ctl("Combo1"), 5);
    Return();
    EXPECT_EQ(Ctl("Combo1").ListIndex(), 5);
    EXPECT_EQ(Ctl("LVLname").Caption(), "Pacific Woodtech LVL");
    // A new load chooses again.
    Run([&] { Form2().Unload(); });
    Show();
    EXPECT_EQ(Ctl("Combo1").ListIndex(), 0);
}

TEST_F(ShowingTest, BoxesOptionsAndRepetitiveUse)
{
    Group(kCustomValues);
    Show();
    Set("Text5", "DF #2");
    Set("Text6", "2x");
    Set("Text7", "10");
    Run([&] { Ctl("Wid2x").SetValue(false); });  // no group on
    Run([&] { Form("Form1").Ctl("Rep").SetValue(std::int16_t{1}); });
    Return();
    // Outside "Load and Print..." the size boxes stay.
    EXPECT_EQ(Ctl("Text5").Text(), "DF #2");
    EXPECT_EQ(Ctl("Text7").Text(), "10");
    EXPECT_EQ(Ctl("Wid2x").Value(), -1);
    for (const char* option : {"Wid6x", "WidGLB", "WidGLBHDR"}) EXPECT_FALSE(Ctl(option).Enabled()) << option;
    Run([&] { Form("Form1").Ctl("Rep").SetValue(std::int16_t{0}); });
    Return();
    for (const char* option : {"Wid6x", "WidGLB", "WidGLBHDR"}) EXPECT_TRUE(Ctl(option).Enabled()) << option;
}

// A fault in the set-up ends the showing after its message: nothing of the
// second stage runs. A fault in the second stage skips that step only.
TEST_F(ShowingTest, TheTwoStagesTrapDifferently)
{
    Group(kScl);
    Run([&] { Ctl("Combo1").on_click = [](forms::Control&) { throw std::runtime_error("product"); }; });
    app.analysis.design_moment = 5000;
    platform.ExpectMessage({MsgAnswer::Ok, "Error loading SCL default values.", "Kelvorin", MsgIcon::Exclamation});
    Show();
    EXPECT_EQ(Ctl("MOMENT").Caption(), "");
    EXPECT_EQ(Ctl("CurrentBeamPanel").Caption(), "");

    Group(kCustomValues);
    Show();
    Set("Text6", "2x");
    Set("Text5", "DF #2");
    Run([&] { Ctl("Text5").on_change = [](forms::Control&) { throw std::runtime_error("name"); }; });
    app.criteria_record.species_group_index = 0;  // nothing to restore
    platform.ExpectMessage({MsgAnswer::Ok, "Error Form2 activate", "Kelvorin", MsgIcon::Exclamation});
    Run([&] {
        Form2().Hide();
        app.session.load_and_print_flag = -1;  // the boxes are emptied
        Form2().Show();
    });
    EXPECT_EQ(Ctl("Text6").Text(), "");  // the step after the failed one
    EXPECT_EQ(Ctl("MOMENT").Caption(), "Max Moment = 5,000 ft-lbs");
}

}  // namespace
}  // namespace kelvorin::testing
