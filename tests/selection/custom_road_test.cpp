// The custom values road: "OK Calc" checks the values, the selection form's
// activation sizes the breadth buttons of the chosen group and every size
// it leaves on a button passes the full check.

#include <gtest/gtest.h>

#include "forms/user_input.h"
#include "selection_fixture.h"
#include "wood/custom_breadth_buttons.h"

namespace kelvorin::testing {
namespace {

using platform::MsgIcon;

class CustomRoadTest : public SelectionTest {
protected:
    void SetUp() override
    {
        SelectionTest::SetUp();
        Group(kCustomValues);
    }
    forms::Form& Form2() { return Form("Form2"); }
    std::string Caption(const char* button, std::int16_t index = -1) { return Form2().Ctl(button, index).Caption(); }

    // Values of a No. 2 Douglas fir, then "OK Calc" for a breadth group.
    void OkCalc(const char* option, const char* fb = "900")
    {
        CustomValues(fb, "180", "625", "1.6");
        Run([&] {
            Form2().Ctl(option).SetValue(true);
            Form2().Ctl("Text5").SetText("Custom DF #2");
        });
        forms::user::Click(Form2().Ctl("CmdEnterValues"));
    }

    // The button's size checked in full, as "OK Test" would check it.
    bool Passes(const std::string& breadth, const std::string& depth)
    {
        Run([&] {
            Form2().Ctl("Text6").SetText(breadth);
            Form2().Ctl("Text7").SetText(depth);
        });
        const wood::CheckOutcome outcome = Pretest();
        bool passes = false;
        Run([&] { passes = wood::JudgeMember(app, outcome).Passes(); });
        return passes;
    }

    void ExpectRoadEnded()
    {
        EXPECT_FALSE(Showing("Form3"));
        EXPECT_TRUE(Showing("Form2"));
        EXPECT_EQ(Form2().Ctl("Text6").Text(), "");
        EXPECT_EQ(Form2().Ctl("Text7").Text(), "");
    }
};

TEST_F(CustomRoadTest, TwoByButtonsPassAndTheOtherSawnRowsEmpty)
{
    FloorBeam();
    Calculate();
    Run([&] { Form2().Ctl("Button6x").SetCaption("stale"); });
    app.session.quick_pick_current_flag = 0;
    OkCalc("Wid2x");
    ExpectRoadEnded();
    EXPECT_EQ(app.session.quick_pick_current_flag, 0);  // the species grid is not made current
    EXPECT_EQ(Form3().Ctl("WoodStatisPanel").Caption(), "Pretesting shear and deflection, one moment please...");
    EXPECT_EQ(Caption("Label16"), "");
    EXPECT_EQ(Caption("Button6x"), "");
    EXPECT_EQ(Form3().Ctl("Label1").Caption(), "Custom DF #2");
    const char* buttons[] = {"Button2x", "Button22x", "Button32x", "Button42x"};
    const char* breadths[] = {"2x", "(2) 2x", "(3) 2x", "(4) 2x"};
    int captioned = 0;
    for (int i = 0; i < 4; ++i) {
        if (Caption(buttons[i]).empty()) continue;
        ++captioned;
        EXPECT_TRUE(Passes(breadths[i], Caption(buttons[i]))) << buttons[i];
    }
    EXPECT_GE(captioned, 2);
    // (4) 2x at Fb 900 as HF #2-like by hand: 2x10, F'b 990, fb 724.9
    // passes; 2x8, F'b 1080, fb 1,171.7 fails.
    EXPECT_EQ(Caption("Button42x"), "10");
}

TEST_F(CustomRoadTest, TimberButtonsAllPretested)
{
    RoofBeam();
    Calculate();
    OkCalc("Wid6x");
    ExpectRoadEnded();
    const char* buttons[] = {"Button6x", "button8x", "button10x"};
    const char* breadths[] = {"6x", "8x", "10x"};
    int captioned = 0;
    for (int i = 0; i < 3; ++i) {
        if (Caption(buttons[i]).empty()) continue;
        ++captioned;
        EXPECT_TRUE(Passes(breadths[i], Caption(buttons[i]))) << buttons[i];
    }
    EXPECT_GE(captioned, 2);
}

TEST_F(CustomRoadTest, GluedLaminatedBeamsAndHeadersPass)
{
    RoofBeam();
    Calculate();
    OkCalc("WidGLB", "2400");
    ExpectRoadEnded();
    int captioned = 0;
    for (std::int16_t i = 0; i < 5; ++i) {
        const std::string depth = Caption("ButG", i);
        if (depth.empty()) continue;
        ++captioned;
        EXPECT_TRUE(Passes(Caption("LabG", i), depth)) << i;
    }
    EXPECT_GE(captioned, 3);

    OkCalc("WidGLBHDR", "2400");
    ExpectRoadEnded();
    EXPECT_FALSE(Caption("but32").empty());
    EXPECT_TRUE(Passes("3-1/2x", Caption("but32")));
    if (!Caption("But52").empty()) {
        EXPECT_TRUE(Passes("5-1/2x", Caption("But52")));
    }
}

TEST_F(CustomRoadTest, NoDepthInTheGroupShowsTheMessage)
{
    // 2 ft and 10 plf: below every family's minimum.
    Box("Span", "2");
    WoodCheckTest::Box("UNIF", "10");
    WoodCheckTest::Box("LUNIF", "5");
    Calculate();
    OkCalc("Wid4x");
    EXPECT_EQ(Caption("Button4x"), "");
    EXPECT_EQ(Caption("Label16"),
              "No beam depths in this breadth group meet the requirements (too large or too small).  You may enter a "
              "specific depth to test, select a different breadth group, or specify new values for Fb, Fv, Fc, and E "
              "above.");
    EXPECT_FALSE(Showing("Form3"));
}

TEST_F(CustomRoadTest, OkCalcRefusesValuesOutsideTheirLimits)
{
    FloorBeam();
    Calculate();
    struct Case {
        const char* fb;
        const char* fv;
        const char* message;
        const char* refused_at_entry = nullptr;  // the box's own rule empties it first
    };
    const Case cases[] = {
        {"", "180", "Please enter a numeric value for the Fb value"},
        {"900", "abc", "Please enter a numeric value for the Fv value", "Please enter a valid numeric Fv value."},
        {"399", "180", "Please check the Fb value, Kelvorin does not accept Fb values < 400 or > 3600."},
        {"3601", "180", "Please check the Fb value, Kelvorin does not accept Fb values < 400 or > 3600."},
        {"900", "451", "Please check the Fv value, Kelvorin does not accept Fv values < 50 or > 450."},
    };
    for (const Case& c : cases) {
        if (c.refused_at_entry != nullptr) Expect(c.refused_at_entry, MsgIcon::None);
        CustomValues(c.fb, c.fv, "625", "1.6");
        Run([&] { Form2().Ctl("Wid2x").SetValue(true); });
        Run([&] { Form2().Ctl("Button2x").SetCaption("kept"); });
        Expect(c.message, MsgIcon::None);
        forms::user::Click(Form2().Ctl("CmdEnterValues"));
        EXPECT_EQ(Caption("Button2x"), "kept") << c.message;  // nothing sized
    }
    // The limits themselves pass.
    CustomValues("400", "50", "150", "0.6");
    forms::user::Click(Form2().Ctl("CmdEnterValues"));
    EXPECT_NE(Caption("Button2x"), "kept");
}

TEST_F(CustomRoadTest, ACaptionedButtonFillsTheSizeBoxes)
{
    FloorBeam();
    Calculate();
    OkCalc("Wid2x");
    forms::user::Click(Form2().Ctl("Button42x"));
    EXPECT_EQ(Form2().Ctl("Text6").Text(), "(4) 2x");
    EXPECT_EQ(Form2().Ctl("Text7").Text(), Caption("Button42x"));
    // A button without a depth copies its breadth and the empty depth.
    Run([&] { Form2().Ctl("Button22x").SetCaption(""); });
    forms::user::Click(Form2().Ctl("Button22x"));
    EXPECT_EQ(Form2().Ctl("Text6").Text(), "(2) 2x");
    EXPECT_EQ(Form2().Ctl("Text7").Text(), "");
}

// "OK Calc" and a new species name make "OK Test" the default button:
// Enter in a size box then tests the size, while "OK Test" can be pressed.
TEST_F(CustomRoadTest, OkCalcAndANewNameMakeOkTestTheDefaultButton)
{
    FloorBeam();
    Calculate();
    EXPECT_EQ(Form2().DefaultButton(), nullptr);
    CustomValues("900", "180", "625", "1.6");
    Run([&] { Form2().Ctl("Wid2x").SetValue(true); });
    forms::user::Click(Form2().Ctl("CmdEnterValues"));
    EXPECT_EQ(Form2().DefaultButton(), &Form2().Ctl("CmdTest"));

    forms::user::Click(Form2().Ctl("Button22x"));
    Run([&] { Form2().Ctl("Text5").SetText("Custom DF #2"); });  // "OK Test" asks for a name
    forms::user::Focus(Form2().Ctl("Text7"));
    Run([&] { Form2().Ctl("CmdTest").SetEnabled(false); });
    forms::user::Key(Form2().Ctl("Text7"), forms::keys::kReturn);
    EXPECT_TRUE(Showing("Form2"));  // not available: Enter does nothing
    Run([&] { Form2().Ctl("CmdTest").SetEnabled(true); });
    forms::user::Key(Form2().Ctl("Text7"), forms::keys::kReturn);
    EXPECT_FALSE(Showing("Form2"));
    EXPECT_TRUE(Showing("Form5"));
}

TEST_F(CustomRoadTest, TypingANameEmptiesTheMessageAndMakesOkTestTheDefault)
{
    FloorBeam();
    Calculate();
    Run([&] { Form2().Ctl("Label16").SetCaption("No beam depths in this breadth group meet the requirements"); });
    EXPECT_EQ(Form2().DefaultButton(), nullptr);
    forms::user::Type(Form2().Ctl("Text5"), "D");
    EXPECT_EQ(Caption("Label16"), "");
    EXPECT_EQ(Form2().DefaultButton(), &Form2().Ctl("CmdTest"));
}

}  // namespace
}  // namespace kelvorin::testing
