// The tool's ways out and its own commands: "<- Back", "E&xit" and the close
// box with their question, "&New Notch", "Select Standard Sizes...", and the
// criteria form's "&Notches" that opens it.

#include <functional>

#include "notch_form_fixture.h"

namespace kelvorin::testing {
namespace {

using platform::MsgAnswer;
namespace user = forms::user;

class NotchCommandsTest : public NotchFormTest {
protected:
    void SetUp() override
    {
        OpenNotches();
        user::Type(Ctl("ProjectNameTV"), "Garage");
        user::Type(Ctl("MaxVtextbox"), "2360");
    }
    void ExpectEntriesKept()
    {
        EXPECT_EQ(Text("ProjectNameTV"), "Garage");
        EXPECT_EQ(Text("MaxVtextbox"), "2360");
    }
    // The tool's print and sizes forms loaded and shown, as a user may have them.
    void ShowSideForms()
    {
        Click("FormTessivane", "StdSizeCmd");
        Run([&] { Form("TessivanePrintForm"); });
    }
};

// A way out, the title of its question.
struct WayOut {
    const char* name;
    const char* title;
    std::function<void(forms::Form& tool)> leave;
};

void PrintTo(const WayOut& row, std::ostream* out) { *out << row.name; }

class NotchWayOutTest : public NotchCommandsTest, public ::testing::WithParamInterface<WayOut> {};

const WayOut kWaysOut[] = {
    {"Back", "Tessivane", [](forms::Form& tool) { forms::user::Click(tool.Ctl("MnuBack")); }},
    {"Exit", "Tessivane", [](forms::Form& tool) { forms::user::Click(tool.Ctl("MnuExit")); }},
    {"CloseBox", "Kelvorin", [](forms::Form& tool) { forms::user::CloseBox(tool); }},
};

TEST_P(NotchWayOutTest, CancelKeepsTheToolAndItsEntries)
{
    ShowSideForms();
    ExpectExitQuestion(MsgAnswer::Cancel, GetParam().title);
    GetParam().leave(Tool());
    EXPECT_TRUE(Showing("FormTessivane"));
    EXPECT_FALSE(Showing("Form1"));
    EXPECT_TRUE(Showing("StdSizesForm"));
    EXPECT_TRUE(Loaded("TessivanePrintForm"));
    ExpectEntriesKept();
}

TEST_P(NotchWayOutTest, OkUnloadsTheToolItsPrintAndSizesFormsAndShowsTheCriteria)
{
    ShowSideForms();
    ExpectExitQuestion(MsgAnswer::Ok, GetParam().title);
    GetParam().leave(Tool());
    EXPECT_FALSE(Loaded("FormTessivane"));
    EXPECT_FALSE(Loaded("TessivanePrintForm"));
    EXPECT_FALSE(Loaded("StdSizesForm"));
    EXPECT_TRUE(Showing("Form1"));
    EXPECT_FALSE(app.forms().Ended());
    EXPECT_EQ(platform.messages().size(), 1u) << "one question, asked once";

    // Opened again, the tool starts from its load.
    OpenNotches();
    EXPECT_EQ(Text("ProjectNameTV"), "");
    EXPECT_EQ(Text("MaxVtextbox"), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, NotchWayOutTest, ::testing::ValuesIn(kWaysOut),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotchCommandsTest, NewNotchCancelledChangesNothing)
{
    platform.ExpectMessage({MsgAnswer::Cancel, "Do you wish to CLEAR this calc and start a NEW Tessivane?", "Tessivane",
                            platform::MsgIcon::Question, platform::MsgButtons::OkCancel});
    Click("FormTessivane", "MnuNew");
    ExpectEntriesKept();
    EXPECT_TRUE(Showing("FormTessivane"));
}

// OK reloads the tool from its design (no exit question: the unload is the
// program's); the notch values stay, so the member type chosen last comes
// back, and the side forms stay as they were.
TEST_F(NotchCommandsTest, NewNotchReloadsTheToolKeepingTheMemberType)
{
    ShowSideForms();
    app.notch.member_index = 2;
    Run([&] { Ctl("DateTV").SetText("1/1/20"); });
    platform.SetNow({2027, 8, 9, 10, 0, 0});
    platform.ExpectMessage({MsgAnswer::Ok, "Do you wish to CLEAR this calc and start a NEW Tessivane?"});
    Click("FormTessivane", "MnuNew");
    EXPECT_EQ(platform.messages().size(), 1u);
    EXPECT_TRUE(Showing("FormTessivane"));
    EXPECT_FALSE(Showing("Form1"));
    EXPECT_EQ(Text("ProjectNameTV"), "");
    EXPECT_EQ(Text("MaxVtextbox"), "");
    EXPECT_EQ(Text("DateTV"), "8/9/27");
    EXPECT_EQ(Ctl("MemberListBox").ListIndex(), 2);
    EXPECT_TRUE(Showing("StdSizesForm"));
    EXPECT_TRUE(Loaded("TessivanePrintForm"));
}

// The tool's unloads by the program or the system ask nothing.
TEST_F(NotchCommandsTest, AnUnloadThatIsNoUsersCloseAsksNothing)
{
    Run([&] { Tool().Unload(forms::UnloadMode::WindowsEnd); });
    EXPECT_FALSE(Loaded("FormTessivane"));
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(NotchCommandsTest, StandardSizesOpenBesideTheTool)
{
    Click("FormTessivane", "StdSizeCmd");
    EXPECT_TRUE(Showing("StdSizesForm"));
    EXPECT_TRUE(Showing("FormTessivane"));
    ExpectEntriesKept();
}

// "&Notches" opens the tool over a hidden criteria form, whose entries the
// tool leaves alone.
TEST_F(NotchFormTest, NotchesShowsTheToolAndHidesTheCriteriaForm)
{
    Run([&] { Form("Form1").Show(); });
    user::Type(Form("Form1").Ctl("Proj"), "Barn");
    Click("Form1", "MnuNotches");
    EXPECT_TRUE(Showing("FormTessivane"));
    EXPECT_FALSE(Showing("Form1"));
    EXPECT_TRUE(Loaded("Form1"));
    EXPECT_EQ(Form("Form1").Ctl("Proj").Text(), "Barn");
    EXPECT_EQ(app.forms().ActiveForm(), &Tool());
}

// Each activation centres the tool again (centring is on without a
// defaults file). Screen 15360 x 11520 twips, the tool 11640 x 7905:
// left = (15360 - 11640) / 2 = 1860, top = 11520 / 2 x 0.85 - 7905 / 2 = 943.5.
TEST_F(NotchFormTest, EachActivationCentresTheTool)
{
    platform.SetScreenSize({15360, 11520});
    OpenNotches();
    EXPECT_FLOAT_EQ(Tool().Left(), 1860);
    EXPECT_FLOAT_EQ(Tool().Top(), 943.5f);
    Click("FormTessivane", "StdSizeCmd");
    Run([&] { Tool().Move(0, 0); });
    forms::user::ActivateWindow(Tool());
    EXPECT_FLOAT_EQ(Tool().Left(), 1860);
    EXPECT_FLOAT_EQ(Tool().Top(), 943.5f);
}

}  // namespace
}  // namespace kelvorin::testing
