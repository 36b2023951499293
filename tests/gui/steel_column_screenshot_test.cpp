// The steel column form through the Qt view, from " OK Calculate" of the
// column criteria form with "Steel" chosen: a passing report and a failing
// one. Every visible control stands inside the window, and a picture of
// each goes to the folder named by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class SteelColumnFaceTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1024, 768); }

    forms::Form& OpenSteelColumn(const char* load, const char* d1)
    {
        app.forms().Run([&] { app.form("Form1").Show(); });
        user::Click(app.form("Form1").Ctl("MnuColDesign"));
        forms::Form& form18 = app.form("Form18");
        user::Click(form18.Ctl("SteelButton"));
        app.forms().Run([&] {
            form18.Ctl("ColumnProj").SetText("Shop");
            form18.Ctl("cReacText").SetText(load);
            form18.Ctl("cHTtext").SetText(d1);
            form18.Ctl("cD1text").SetText(d1);
        });
        user::Click(form18.Ctl("CmdOK"));
        return app.form("Form10");
    }
};

TEST_F(SteelColumnFaceTest, APassingTube)
{
    forms::Form& form10 = OpenSteelColumn("60000", "20");
    user::Click(form10.Ctl("TubeCol", 0));
    EXPECT_EQ(form10.Ctl("Label30").Caption(), "OK");
    ExpectPainted(form10);
    ExpectClientSize(form10, 9960, 6720);
    ExpectControlsInsideTheWindow(form10, "Kelvorin    Steel Column Selection Form 2");
    ExpectOnScreen(form10, {"StlColSizeText", "StlColGrade", "StdRndBut", "PrintPreviewbutton",
                            "StlColReportBut", "NotesButton", "Frame3D2", "Label24", "Label30"});
    ExpectOnScreen(form10, {"Label60"}, false);
    Shoot(form10, "Form10_passing");
}

TEST_F(SteelColumnFaceTest, AFailingPipe)
{
    forms::Form& form10 = OpenSteelColumn("60000", "20");
    user::Click(form10.Ctl("StdRndBut"));
    user::Focus(form10.Ctl("StlColSizeText"));
    user::Select(form10.Ctl("StlColSizeText"), 0, 100);
    user::Type(form10.Ctl("StlColSizeText"), "3 in. diam.");
    user::Click(form10.Ctl("StlColReportBut"));
    EXPECT_EQ(form10.Ctl("Label24").Caption(), "Fail");
    EXPECT_EQ(form10.Ctl("Label30").Caption(), "Fail");
    ExpectControlsInsideTheWindow(form10);
    Shoot(form10, "Form10_failing");
}

TEST_F(SteelColumnFaceTest, NoSizeMeetsTheLoad)
{
    forms::Form& form10 = OpenSteelColumn("1000000", "20");
    ExpectOnScreen(form10, {"Label60"});
    Shoot(form10, "Form10_none");
}

}  // namespace
}  // namespace kelvorin::gui::testing
