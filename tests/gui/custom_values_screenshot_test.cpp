// The custom values form as the user sees it after "OK Calculate": the 2x
// group, glued-laminated beams with Southern Pine laminations, a round
// timber and the SCL products. Each window keeps its controls inside it,
// and a picture of each goes to the folder named by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "app_view_fixture.h"
#include "files/scl_files_saved.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class CustomValuesViewTest : public AppViewTest {
protected:
    void SetUp() override
    {
        UseScreen(1280, 1024);
        kelvorin::testing::SaveSclValuesFiles(app);  // not a first start
    }
    forms::Form& Calculate(std::int16_t group)
    {
        CalculateBeam(group, "16", "300", "200");
        forms::Form& form2 = app.form("Form2");
        EXPECT_TRUE(form2.Visible());
        return form2;
    }
};

TEST_F(CustomValuesViewTest, CustomGroups)
{
    forms::Form& form2 = Calculate(8);
    EXPECT_EQ(form2.Ctl("MOMENT").Caption(), "Max Moment = 9,600 ft-lbs");
    ExpectControlsInsideTheWindow(form2);
    Shoot(form2, "Form2_custom2x");

    // "OK Calc" with typed values puts a passing depth on the 2x rows.
    const std::array<std::pair<const char*, const char*>, 4> values{
        {{"Text1", "1200"}, {"Text2", "180"}, {"Text3", "625"}, {"Text4", "1.6"}}};
    for (const auto& [box, text] : values) user::Type(form2.Ctl(box), text);
    user::Type(form2.Ctl("Text5"), "Custom DF");
    user::Click(form2.Ctl("CmdEnterValues"));
    EXPECT_TRUE(form2.Visible());
    EXPECT_TRUE(form2.Ctl("CmdTest").Enabled());
    EXPECT_FALSE(form2.Ctl("Button32x").Caption().empty());
    ExpectControlsInsideTheWindow(form2);
    Shoot(form2, "Form2_custom2x_calculated");

    // The longest message line the sizing writes stays inside its frame.
    app.forms().Run([&] {
        form2.Ctl("Label16").SetCaption(
            "No beam depths in this breadth group meet the requirements (too large or too small).  You may enter a "
            "specific depth to test, select a different breadth group, or specify new values for Fb, Fv, Fc, and E "
            "above.");
    });
    Shoot(form2, "Form2_message");

    user::Click(form2.Ctl("WidGLB"));
    user::Click(form2.Ctl("SPG"));
    ExpectControlsInsideTheWindow(form2);
    Shoot(form2, "Form2_glulam_spg");

    user::Click(form2.Ctl("Wid6x"));
    user::Click(form2.Ctl("Roundoption"));
    ExpectControlsInsideTheWindow(form2);
    Shoot(form2, "Form2_round");
}

TEST_F(CustomValuesViewTest, SclProducts)
{
    forms::Form& form2 = Calculate(7);
    EXPECT_TRUE(form2.Ctl("Frame3D4").Visible());
    EXPECT_EQ(form2.Ctl("LVLname").Caption(), "Boise Cascade LVL");
    ExpectControlsInsideTheWindow(form2);
    Shoot(form2, "Form2_scl");

    // "Load" puts the product's built-in values into the boxes.
    user::Click(form2.Ctl("LVLLoadDefault"));
    EXPECT_EQ(form2.Ctl("Text1").Text(), "2800");
    EXPECT_EQ(form2.Ctl("Text2").Text(), "285");
    ExpectControlsInsideTheWindow(form2);
    Shoot(form2, "Form2_scl_loaded");

    user::ChooseItem(form2.Ctl("Combo1"), 23);
    EXPECT_EQ(form2.Ctl("Combo1").Text(), "Custom SCL #1");
    EXPECT_TRUE(form2.Ctl("Text8").EffectivelyVisible());
    ExpectControlsInsideTheWindow(form2);
    Shoot(form2, "Form2_custom_scl1");

    // "OK Calc" proposes a depth to type for 3.5 in.: M 9,600 ft-lb, Fb
    // 2400, CD 1.00: q = sqrt(72 x 9600 / (2400 x 3.5)) = 9.07 -> "9-1/4".
    for (const auto& [box, text] : std::array<std::pair<const char*, const char*>, 6>{
             {{"Text1", "2400"}, {"Text2", "250"}, {"Text3", "650"}, {"Text4", "1.8"}, {"Text5", "ACME 1.8E LVL"},
              {"Text8", "0.136"}}}) {
        form2.Ctl(box).SetText(text);
    }
    user::Click(form2.Ctl("CmdEnterValues"));
    EXPECT_EQ(form2.Ctl("Text6").Text(), "(2) 1-3/4x");
    EXPECT_EQ(form2.Ctl("Text7").Text(), "9-1/4");
    ExpectControlsInsideTheWindow(form2);
    Shoot(form2, "Form2_custom_scl1_calc");
}

}  // namespace
}  // namespace kelvorin::gui::testing
