// The notch tool through the Qt view, opened by "&Notches" on the criteria
// form: every visible control stands inside the window, keys typed into the
// real widgets meet the entry rules (a key's release judges Fv), and a
// picture of it goes to the folder named by KELVORIN_SHOT_DIR.

#include <QLineEdit>
#include <QTest>

#include <utility>
#include <vector>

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

// The tool after "OK Calculate": a passing sawn tension notch, a failing
// glu-lam notch and the tapered setup with the dn tool; the results stand
// inside their frame.
struct Calculated {
    const char* shot;
    std::int16_t member;
    std::int16_t notch;
    std::vector<std::pair<const char*, const char*>> entries;
};

TEST_F(NotchToolFaceTest, CalculatedNotches)
{
    const Calculated cases[] = {
        {"FormTessivane_tension_pass", 0, 0,
         {{"MaxVtextbox", "2000"}, {"breadthtextbox", "3.5"}, {"depthtextbox", "11.25"}, {"Fvtextbox", "180"},
          {"dnTextbox", "9"}}},
        {"FormTessivane_glulam_fail", 2, 0,
         {{"MaxVtextbox", "9000"}, {"breadthtextbox", "5.125"}, {"depthtextbox", "12"}, {"Fvtextbox", "265"},
          {"dnTextbox", "11"}}},
        {"FormTessivane_tapered", 0, 2,
         {{"MaxVtextbox", "2000"}, {"breadthtextbox", "3.5"}, {"depthtextbox", "11.25"}, {"Fvtextbox", "180"},
          {"rdTextbox", "5.5"}, {"tTextbox", "3.5"}, {"rpTextbox", "6"}}},
    };
    for (const Calculated& shown : cases) {
        forms::Form& tool = OpenNotches();
        user::ChooseItem(tool.Ctl("MemberListBox"), shown.member);
        user::ChooseItem(tool.Ctl("NotchListBox"), shown.notch);
        for (const auto& [box, text] : shown.entries) {
            user::Type(tool.Ctl(box), text);
            // The sizes come first; then the species, which Fv follows.
            if (std::string_view(box) == "depthtextbox") user::ChooseItem(tool.Ctl("SpecieCombo"), 0);
        }
        user::Click(tool.Ctl("OKcalcCmd"));
        EXPECT_FALSE(tool.Ctl("ShearStatusLabel").Caption().empty()) << shown.shot;
        ExpectControlsInsideTheWindow(tool);
        Shoot(tool, shown.shot);
        platform.QueueAnswer(platform::MsgAnswer::Ok);
        user::Click(tool.Ctl("MnuExit"));
    }
}

TEST_F(NotchToolFaceTest, TypedKeysMeetTheEntryRules)
{
    forms::Form& tool = OpenNotches();
    const auto typeKeys = [&](const char* box, const char* keys) {
        QWidget* widget = view.WidgetOf(tool.Ctl(box));
        ASSERT_NE(widget, nullptr) << box;
        widget->setFocus();
        user::Focus(tool.Ctl(box));
        QTest::keyClicks(widget, QString::fromLatin1(keys));
    };
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Please do not enter commas as thousand separators.", "Tessivane",
                            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok});
    typeKeys("MaxVtextbox", "2,360");
    EXPECT_EQ(tool.Ctl("MaxVtextbox").Text(), "2360");

    // Fv is judged when the key goes up: "18x" is refused with its last
    // character selected, and the next key replaces it.
    platform.ExpectMessage({platform::MsgAnswer::Ok, "Please enter a valid numeric value.", "Tessivane"});
    typeKeys("Fvtextbox", "18x");
    EXPECT_EQ(tool.Ctl("Fvtextbox").SelText(), "x");
    typeKeys("Fvtextbox", "0");
    EXPECT_EQ(tool.Ctl("Fvtextbox").Text(), "180");
    EXPECT_EQ(static_cast<QLineEdit*>(view.WidgetOf(tool.Ctl("Fvtextbox")))->text(), QStringLiteral("180"));
    EXPECT_EQ(platform.messages().size(), 2u);
}

}  // namespace
}  // namespace kelvorin::gui::testing
