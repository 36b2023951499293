// Centring forms on the screen when the setting is on.

#include "app_fixture.h"
#include "shell/form_centring.h"

namespace kelvorin::testing {
namespace {

class CentringTest : public AppTest {
protected:
    // A 12000 by 9000 screen puts the horizontal centre at 6000.
    void SetUp() override { platform.SetScreenSize({12000, 9000}); }

    forms::Form& Probe(float width, float height)
    {
        // The design gives the form its size and places it at 100,200. The form is loaded but not
        // shown.
        forms::Form& probe = app.forms().Register("Probe", [width, height](forms::Form& f) {
            f.SetWidth(width);
            f.SetHeight(height);
            f.Move(100, 200);
        });
        app.forms().Load(probe);
        return probe;
    }
};

TEST_F(CentringTest, OffLeavesTheFormWhereItsDesignPutIt)
{
    forms::Form& probe = Probe(4000, 3000);
    // A flag of 0 turns centring off. The other tests use -1 to turn it on.
    app.session.center_forms_flag = 0;
    shell::CenterFormOnScreen(app, probe);
    EXPECT_EQ(probe.Left(), 100.0f);
    EXPECT_EQ(probe.Top(), 200.0f);
}

TEST_F(CentringTest, OnPlacesAboveTheMiddle)
{
    forms::Form& probe = Probe(4000, 3000);
    app.session.center_forms_flag = -1;
    shell::CenterFormOnScreen(app, probe);
    // Left is (12000 - 4000) / 2 = 4000.
    EXPECT_EQ(probe.Left(), 4000.0f);
    EXPECT_EQ(probe.Top(), 2325.0f);  // 9000 / 2 x 0.85 - 1500
}

TEST_F(CentringTest, AFormTallerThanTheScreenKeepsItsTitleBarOnIt)
{
    forms::Form& probe = Probe(4000, 10000);
    app.session.center_forms_flag = -1;
    shell::CenterFormOnScreen(app, probe);
    EXPECT_EQ(probe.Left(), 4000.0f);
    // The height of 10000 would give 3825 - 5000 = -1175, which is held at 0 so the title bar
    // stays on the screen.
    EXPECT_EQ(probe.Top(), 0.0f);
}

TEST_F(CentringTest, BusyAndAcknowledgementFormsCentreWhenTheyLoad)
{
    app.session.center_forms_flag = -1;
    for (const char* name : {"Form4", "Form15"}) {
        forms::Form& form = Form(name);
        // Loading alone centres these forms. 3825 is half of 9000 times 0.85, the same rule as
        // before.
        EXPECT_FLOAT_EQ(form.Left(), 6000.0f - form.Width() / 2) << name;
        EXPECT_FLOAT_EQ(form.Top(), 3825.0f - form.Height() / 2) << name;
    }
}

}  // namespace
}  // namespace kelvorin::testing
