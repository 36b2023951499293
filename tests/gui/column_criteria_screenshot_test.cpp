// The column criteria form through the Qt view, opened by "&Columns" on the
// criteria form: its wood layout, the import frame opened after a beam, and
// the steel column form. Every visible control stands inside the
// window, and a picture of each goes to the folder named by
// KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"
#include "studs/stud_panel.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class ColumnCriteriaFaceTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1024, 768); }

    forms::Form& OpenColumns()
    {
        app.forms().Run([&] { app.form("Form1").Show(); });
        user::Click(app.form("Form1").Ctl("MnuColDesign"));
        return app.form("Form18");
    }
};

TEST_F(ColumnCriteriaFaceTest, TheWoodLayout)
{
    forms::Form& form18 = OpenColumns();
    ExpectPainted(form18);
    ExpectClientSize(form18, 10440, 6720);
    ExpectControlsInsideTheWindow(form18);
    ExpectOnScreen(form18, {"Frame3D1", "ColumnProj", "cReacText", "ColSpeciesCombo", "ValueTypeFrame", "ColTypeFrame",
                            "CmdOK", "Command1", "Command3D1", "Command3D13"});
    ExpectOnScreen(form18, {"WindFrame", "ImportReaction", "ImportButton", "SteelInfoLabel"}, false);
    Shoot(form18, "Form18_wood");
}

TEST_F(ColumnCriteriaFaceTest, TheSteelLayout)
{
    forms::Form& form18 = OpenColumns();
    user::Click(form18.Ctl("SteelButton"));
    ExpectOnScreen(form18, {"SteelInfoTitle", "SteelInfoLabel", "cFcText", "cEtext"});
    ExpectOnScreen(form18, {"ValueTypeFrame", "ColTypeFrame", "cD2text", "ColSpeciesCombo"}, false);
    ExpectControlsInsideTheWindow(form18);
    Shoot(form18, "Form18_steel");
}

// Dimension lumber, nailed: the plies and nails of the cross-section show
// (set here as the column type's handler sets them, so that the picture can
// be looked at on its own).
TEST_F(ColumnCriteriaFaceTest, TheBuiltUpLayout)
{
    forms::Form& form18 = OpenColumns();
    user::Click(form18.Ctl("FramingButton"));
    user::Click(form18.Ctl("CNailedButton"));
    app.forms().Run([&] {
        for (forms::Control* line : form18.Array("Line19")) line->SetVisible(true);
        for (forms::Control* bolt : form18.Array("bolt")) bolt->SetVisible(true);
        for (const char* name : {"ResetKf", "ResetLabel", "SheathHelpNote"}) form18.Ctl(name).SetVisible(true);
    });
    ExpectControlsInsideTheWindow(form18);
    Shoot(form18, "Form18_built_up");
}

TEST_F(ColumnCriteriaFaceTest, TheImportFrameAfterABeam)
{
    app.analysis.v = 1200;
    forms::Form& form18 = OpenColumns();
    user::Click(form18.Ctl("ImportButton"));
    ExpectOnScreen(form18, {"ImportReaction", "OptionR1", "OptionR2", "DblReaction", "CmdImportOK", "CmdImportCancel"});
    ExpectControlsInsideTheWindow(form18);
    Shoot(form18, "Form18_import");
}

TEST_F(ColumnCriteriaFaceTest, TheStudPanelStandsInsideTheWindow)
{
    forms::Form& form18 = OpenColumns();
    app.forms().Run([&] { studs::ShowStudPanel(app); });
    ExpectOnScreen(form18, {"WindFrame", "AxialPLFtextbox", "AxialDurSpinBut", "WindA", "EndC", "WindStudHt",
                            "BreadthCombo", "DepthCombo", "WindStudCombo", "WindStudE", "RepIBCCheck",
                            "StudOKCalcbutton", "StudReportbutton"});
    ExpectControlsInsideTheWindow(form18);
    Shoot(form18, "Form18_stud_panel");
    // A stud as a user types it: 10 ft, one band of wind, a "2x" x "6".
    for (const auto& [box, text] : {std::pair{"AxialPLFtextbox", "300"}, std::pair{"WindA", "20"},
                                    std::pair{"EndA", "10"}, std::pair{"WindStudHt", "10"}}) {
        user::Focus(form18.Ctl(box));
        user::Type(form18.Ctl(box), text);
    }
    user::ChooseItem(form18.Ctl("DepthCombo"), 1);
    Shoot(form18, "Form18_stud_panel_filled");
}

TEST_F(ColumnCriteriaFaceTest, TheSteelColumnForm)
{
    OpenColumns();
    app.forms().Run([&] { app.form("Form10").Show(); });
    forms::Form& form10 = app.form("Form10");
    ExpectControlsInsideTheWindow(form10, "Kelvorin    Steel Column Selection Form 2");
    Shoot(form10, "Form10_empty");
}

}  // namespace
}  // namespace kelvorin::gui::testing
