// The comma rule of the number boxes, on every kind of box of every form
// that has them: a pasted text that holds a comma is kept out whole with the
// box's comma message, so the box keeps its text and never holds a number
// that reads as the digits before the comma ("2,500" reads 2). Where the
// box's own rule lets any text stand, or lets thousands grouped in threes
// stand (the column boxes, for the steel preset "36,000"), a typed comma is
// refused as well.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "forms/user_input.h"
#include "platform/scripted_platform.h"
#include "state/app.h"
#include "studs/stud_panel.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char* kCommaMessage = "Please do not enter comma separators.";
constexpr const char* kThousandsMessage = "Please do not enter commas as thousand separators.";

// One kind of number box: the form as the user reaches it, the box, the
// text it holds, and what a comma shows.
struct BoxKind {
    const char* what;
    std::function<void(state::App&)> open;
    const char* form;
    const char* box;
    std::int16_t index;
    const char* held;
    const char* message;
    const char* title;
};

void ShowForm(state::App& app, const char* name)
{
    app.forms().Run([&] { app.form(name).Show(); });
}

void OpenCriteria(state::App& app) { ShowForm(app, "Form1"); }
void OpenColumns(state::App& app) { ShowForm(app, "Form18"); }
void OpenStudPanel(state::App& app)
{
    app.forms().Run([&] {
        app.form("Form18").Show();
        studs::ShowStudPanel(app);
    });
}
void OpenNotches(state::App& app)
{
    OpenCriteria(app);
    forms::user::Click(app.form("Form1").Ctl("MnuNotches"));
}
void OpenTaperedNotch(state::App& app)
{
    OpenNotches(app);
    forms::user::ChooseItem(app.form("FormTessivane").Ctl("NotchListBox"), 2);
}
void OpenCustomValues(state::App& app)
{
    OpenCriteria(app);
    forms::user::ChooseItem(app.form("Form1").Ctl("Combo1"), 8);
    ShowForm(app, "Form2");
}
void OpenCalculator(state::App& app)
{
    OpenCriteria(app);
    forms::user::Click(app.form("Form1").Ctl("MnuCalculator"));
}
void OpenDefaults(state::App& app) { ShowForm(app, "Form13"); }

const BoxKind kKinds[] = {
    {"beam load box", OpenCriteria, "Form1", "UNIF", -1, "40", kCommaMessage, "Kelvorin"},
    {"beam point load", OpenCriteria, "Form1", "PT", 2, "1500", kCommaMessage, "Kelvorin"},
    {"beam span", OpenCriteria, "Form1", "Span", -1, "16", kCommaMessage, "Kelvorin"},
    {"beam distance", OpenCriteria, "Form1", "DIS", 0, "4", kCommaMessage, "Kelvorin"},
    {"beam duration", OpenCriteria, "Form1", "Dur", -1, "1.15", kCommaMessage, "Kelvorin"},
    {"beam deflection limit", OpenCriteria, "Form1", "MaxDefl", -1, "240", kCommaMessage, "Kelvorin"},
    {"column reaction", OpenColumns, "Form18", "cReacText", -1, "2500", kCommaMessage, "Kelvorin"},
    {"column height", OpenColumns, "Form18", "cHTtext", -1, "10", kCommaMessage, "Kelvorin"},
    {"column Fc", OpenColumns, "Form18", "cFcText", -1, "1000", kCommaMessage, "Kelvorin"},
    {"column Ke", OpenColumns, "Form18", "cModeText", -1, "1", kCommaMessage, "Kelvorin"},
    {"stud load", OpenStudPanel, "Form18", "AxialPLFtextbox", -1, "400", kThousandsMessage, "Kelvorin"},
    {"stud spacing", OpenStudPanel, "Form18", "WindStudSpacing", -1, "16", kThousandsMessage, "Kelvorin"},
    {"notch shear", OpenNotches, "FormTessivane", "MaxVtextbox", -1, "2500", kThousandsMessage, "Tessivane"},
    {"notch breadth", OpenNotches, "FormTessivane", "breadthtextbox", -1, "3.5", kThousandsMessage, "Tessivane"},
    {"notch rafter pitch", OpenTaperedNotch, "FormTessivane", "rpTextbox", -1, "6", kThousandsMessage, "Tessivane"},
    {"custom Fb", OpenCustomValues, "Form2", "Text1", -1, "1200", kCommaMessage, "Kelvorin"},
    {"custom E", OpenCustomValues, "Form2", "Text4", -1, "1.6", kCommaMessage, "Kelvorin"},
    {"calculator operand", OpenCalculator, "Form25", "Cal1", -1, "12", kCommaMessage, "Kelvorin"},
    {"calculator result", OpenCalculator, "Form25", "CalT", -1, "12", kCommaMessage, "Kelvorin"},
    {"default load", OpenDefaults, "Form13", "Livedefault", 1, "40", kCommaMessage, "Kelvorin"},
};

// A fresh program with the box's form open as the user opens it and the
// box holding its text.
struct OpenBox {
    platform::ScriptedPlatform platform;
    std::unique_ptr<state::App> app;
    forms::Control* box = nullptr;

    explicit OpenBox(const BoxKind& kind)
    {
        platform.SetFailureHandler([](const std::string& problem) { ADD_FAILURE() << problem; });
        app = std::make_unique<state::App>(platform);
        kind.open(*app);
        box = &app->form(kind.form).Ctl(kind.box, kind.index);
        app->forms().Run([&] { box->SetText(kind.held); });
        forms::user::Focus(*box);
        platform.ForgetShown();
    }
    void ExpectComma(const BoxKind& kind)
    {
        platform.ExpectMessage({MsgAnswer::Ok, kind.message, kind.title, MsgIcon::Exclamation, MsgButtons::Ok});
    }
};

TEST(CommaRuleTest, APastedCommaIsKeptOutOfEveryKindOfNumberBox)
{
    for (const BoxKind& kind : kKinds) {
        OpenBox open(kind);
        forms::Control& box = *open.box;
        for (const char* pasted : {"2,500", "1,6", "36,", ",5"}) {
            SCOPED_TRACE(std::string(kind.what) + " pasted \"" + pasted + "\"");
            ASSERT_TRUE(box.form().Visible() && box.EffectivelyVisible() && box.EffectivelyEnabled());
            open.ExpectComma(kind);
            forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
            forms::user::Paste(box, pasted);
            EXPECT_EQ(box.Text(), kind.held);
            EXPECT_EQ(open.platform.messages().size(), 1u);
            EXPECT_EQ(open.platform.beeps(), 0);
            open.platform.ForgetShown();
        }
        // A text without a comma still goes in.
        forms::user::Select(box, 0, static_cast<std::int32_t>(box.Text().size()));
        forms::user::Paste(box, "2");
        EXPECT_EQ(box.Text(), "2") << kind.what;
    }
}

// Boxes whose rule would let a comma stand: the duration and the deflection
// limits take any text ("1,6" would read 1), the column boxes take thousands
// grouped in threes ("2,500" would read 2). A comma typed anywhere in them
// is dropped with the message; the program's own "36,000" still stands.
TEST(CommaRuleTest, ATypedCommaIsRefusedWhereTheBoxRuleWouldLetItStand)
{
    for (const BoxKind& kind : kKinds) {
        const std::string name = kind.box;
        if (name != "Dur" && name != "MaxDefl" && name != "cHTtext" && name != "cFcText") continue;
        SCOPED_TRACE(kind.what);
        OpenBox open(kind);
        forms::Control& box = *open.box;
        open.ExpectComma(kind);
        forms::user::Select(box, 1, 0);
        forms::user::Type(box, ",");
        EXPECT_EQ(box.Text(), kind.held);
        EXPECT_EQ(open.platform.messages().size(), 1u);
        EXPECT_EQ(open.platform.beeps(), 0);
    }
    OpenBox open(kKinds[8]);  // the column Fc box
    ASSERT_EQ(std::string(open.box->Name()), "cFcText");
    forms::user::Click(open.app->form("Form18").Ctl("SteelButton"));
    EXPECT_EQ(open.box->Text(), "36,000");
    EXPECT_TRUE(open.platform.messages().empty());
}

}  // namespace
}  // namespace kelvorin::testing
