// The notch tool through the Qt view, opened by "&Notches" on the criteria
// form: every visible control stands inside the window, and a picture of
// it goes to the folder named by KELVORIN_SHOT_DIR.

#include <gtest/gtest.h>

#include "app_view_fixture.h"
#include "forms/user_input.h"

namespace kelvorin::gui::testing {
namespace {

namespace user = forms::user;

class NotchToolFaceTest : public AppViewTest {
protected:
    void SetUp() override { UseScreen(1024, 768); }

    forms::Form& OpenNotches()
    {
        app.forms().Run([&] { app.form("Form1").Show(); });
        user::Click(app.form("Form1").Ctl("MnuNotches"));
        return app.form("FormTessivane");
    }
};

TEST_F(NotchToolFaceTest, TheToolAsItOpens)
{
    forms::Form& tool = OpenNotches();
    ExpectPainted(tool);
    ExpectClientSize(tool, 11520, 7200);
    ExpectControlsInsideTheWindow(tool);
    ExpectOnScreen(tool, {"Frame1General", "Frame1", "Frame2", "Frame3", "MaxVtextbox", "MemberListBox", "SpecieCombo",
                          "NDSyearList", "DurListbox", "NotchListBox", "dnTextbox", "rpTextbox", "OKcalcCmd",
                          "PrintCmd", "StdSizeCmd", "RecShape"});
    ExpectOnScreen(tool, {"Rdshape", "diamline", "diamlabel"}, false);
    Shoot(tool, "FormTessivane");
}

}  // namespace
}  // namespace kelvorin::gui::testing
