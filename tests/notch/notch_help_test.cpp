// The tool's help: each help button's message, word for word with its line
// breaks (a carriage return alone; "\r\r" an empty line), the "&Help" text,
// and the tool tips.

#include "notch_form_fixture.h"

namespace kelvorin::testing {
namespace {

// One row per help button: the control name clicked on the form and the exact prompt its message
// box must carry.
struct HelpCase {
    const char* button;
    const char* message;
};

// Googletest finds this overload by argument-dependent lookup and uses it when it prints a row, so
// a failure names only the button instead of printing the whole message text.
void PrintTo(const HelpCase& row, std::ostream* out) { *out << row.button; }

// Each instantiated row becomes its own test, and GetParam() hands that row to the test body.
class NotchHelpTest : public NotchFormTest, public ::testing::WithParamInterface<HelpCase> {
protected:
    // OpenNotches runs before every row, so each row opens the tool itself before its click.
    void SetUp() override { OpenNotches(); }
};

// The prompts are compared with EXPECT_EQ, so every character counts: the doubled spaces before
// 5.5 and 7.25, a trailing period or its absence, and the escaped bytes in the NDS row must all
// match the prompt as shown. There are thirteen rows, one per help button.
const HelpCase kHelp[] = {
    {"Vbutton",
     "V is the maximum shear force in pounds at the support receiving the proposed notch. \r"
     "The shear force shall not be reduced by neglecting adjacent loads within a distance equal to the depth of the "
     "member as described in the NDS 3.4.3\r"
     "Example: enter 2360, do not enter a comma as a thousand separator."},
    {"Bbutton",
     "b is the member Breadth (horizontal width).\r"
     "Enter the Breadth in inches plus decimal fraction (if any).\r"
     "Example: 6x nominal member breadth, enter  5.5"},
    {"Dbutton",
     "d is the member Depth (vertical height).\r"
     "Enter the Depth in inches plus decimal fraction (if any).\r"
     "Example: 8 inch nominal member depth, enter  7.25"},
    {"Fvbutton",
     "Fv is the BASE value for shear strength, before adjustments, as designated in the NDS supplement.\r\r"
     "Enter the Fv Base Value in psi. You may edit this box along with the Species and Grade."},
    {"NDSbutton",
     "NDS is the National Design Specification\xC2\xAE as published by the American Forest and Paper Association. "
     "The appropriate year/edition will be specified in the building code in force in your jurisdiction."},
    {"Cmbutton",
     "Cm is the Wet Use modification factor for wood members that will be used in service with moisture content "
     "exceeding 19% for an extended period of time."},
    {"Chbutton",
     "Ch is the Shear Stress Factor available in the 91 and 97 NDS allowing an increase (double) to the shear values "
     "if the member has No splits, checks or shakes per NDS Supplement Tables 4A, 4B, 4C, and 4D."},
    {"Cdbutton",
     "Cd is the Load Duration Factor as described in the NDS 2.3.2.\r\r"
     "Frequently Used Load Duration factors are:\r\r"
     "1.00 - Ten year normal cccupancy live load\r"
     "1.15 - Two month snow load\r"
     "1.25 - Seven day construction load\r"
     "0.90 - Permanent dead load"},
    {"dnButton",
     "dn is the depth remaining at the notch critical point.\r"
     "Enter the member Depth remaining in inches plus decimal fraction (if any).\r\r"
     "The dn entered (or auto-calculated) must be at least the depth noted below the input box."},
    {"eButton",
     "e is the length of the notch inward from the point of critical shear as shown in the diagram.\r"
     "If e is greater than dn, the shear is calculated as a member with a depth equal to dn.\r\r"
     "Enter the distance in inches plus decimal fraction (if any)."},
    {"rdButton",
     "rd is the rafter depth as shown in the diagram.\r"
     "Enter the rafter depth in inches plus decimal fraction (if any).\r"
     "Allow for the seat cut, if applicable.\r\r"
     "This is a tool to calculate the 'dn' at the location shown in the diagram."},
    {"tButton",
     "t is the wall breadth as shown in the diagram.\r"
     "Enter the wall breadth in inches plus decimal fraction (if any).\r\r"
     "This is a tool to calculate the 'dn' at the location shown in the diagram."},
    {"rpButton",
     "rp is the Roof Pitch in inches of rise per horizontal foot.\r"
     "Enter the roof pitch in inches plus decimal fraction (if any).  To enter the angle of rise in degrees instead, "
     "click the 'roof pitch' button to the right and to return to roof pitch, click it again.\r\r"
     "This is a tool to calculate the 'dn' at the location shown in the diagram."},
};

// The tapered notch enables every help button of the notch frame. Ch's
// stays disabled under every member type and edition: enabled here by code
// to read its text.
TEST_P(NotchHelpTest, AHelpButtonShowsItsMessage)
{
    // Zero-based index 2 picks the third entry of the notch list. This runs for every row, not
    // only for the notch-frame buttons, so all rows click under the same form state.
    forms::user::ChooseItem(Ctl("NotchListBox"), 2);
    // The button is a const char*, so it is wrapped in a string_view; comparing the raw pointers
    // with == would test addresses, not text. The enable goes through Run, like the other direct
    // control changes in these tests.
    if (std::string_view(GetParam().button) == "Chbutton") Run([&] { Ctl("Chbutton").SetEnabled(true); });
    // Registers the one box the click must raise: answered Ok, with no icon and an Ok button only.
    // The prompt slot is left empty, and the text is checked on its own below, where EXPECT_EQ
    // prints both strings if they differ.
    platform.ExpectMessage({platform::MsgAnswer::Ok, {}, "Tessivane", platform::MsgIcon::None,
                            platform::MsgButtons::Ok});
    Click("FormTessivane", GetParam().button);
    // ASSERT rather than EXPECT: with no box, or with a second one, LastMessage would not be the
    // help text, so the row stops here.
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(LastMessage().prompt, GetParam().message);
}

// The name lambda turns each row's button into the test suffix, for example
// Buttons/NotchHelpTest.AHelpButtonShowsItsMessage/Vbutton. Googletest accepts only letters,
// digits and underscores in these names, and every button name here fits.
INSTANTIATE_TEST_SUITE_P(Buttons, NotchHelpTest, ::testing::ValuesIn(kHelp),
                         [](const auto& info) { return std::string(info.param.button); });

// Uses the plain fixture, not the parameterised one, so no SetUp opens the tool and the body calls
// OpenNotches itself.
TEST_F(NotchFormTest, HelpShowsTheProcedure)
{
    OpenNotches();
    // Unlike the button boxes, the expected title carries the " Help" suffix.
    platform.ExpectMessage({platform::MsgAnswer::Ok, {}, "Tessivane Help", platform::MsgIcon::None,
                            platform::MsgButtons::Ok});
    // MnuHelp is the form's "&Help" menu entry.
    Click("FormTessivane", "MnuHelp");
    EXPECT_EQ(LastMessage().prompt,
              "Most items in the Tessivane for Notches form have explanations built-in. Hold your cursor over an input "
              "box for tool tips or click on the raised buttons with titles to the left of the input boxes.  The NDS "
              "3.4.3.2 has a full explanation of the calculations and formulas for checking the shear at notched "
              "members.\r\r"
              "Procedure:\r"
              "1. Select the member type and shape, enter Shear V in lbs. without any reductions taken. Then enter a "
              "breadth and depth in decimal inches. (Select appropriate net sizes by clicking on the Select Standard "
              "Sizes button).\r\r"
              "2. Select the specie, NDS edition, values and adjustment factors.\r\r"
              "3. Select your Notch type and enter the 'dn' (depth remaining at notch). Please note the dn must be "
              "larger than the Minimum dn shown directly below this input box. Enter any additional dimensions that "
              "are requested (identified in the diagram to the right).\r\r"
              "4. Click the 'OK Calculate' button to generate a report.\r\r"
              "You may print or save your report (use the *.TVD extension).");
    // After the box is answered Ok, the tool form is still on screen, so the help does not close
    // it.
    EXPECT_TRUE(Showing("FormTessivane"));
}

// Reads each tip straight from its control's property; nothing is hovered.
TEST_F(NotchFormTest, TheToolTips)
{
    OpenNotches();
    // A local pair of a control name and the tip text expected on it.
    struct Tip {
        const char* control;
        const char* tip;
    };
    // Each Tip is copied out of the braced list, which is cheap because it holds only two
    // pointers. The streamed control name tells which control's tip differed.
    for (const Tip tip : {
             Tip{"MaxVtextbox", "Max. V (shear) in pounds, NO reductions."},
             Tip{"breadthtextbox", "Member breadth in inches"},
             Tip{"depthtextbox", "Member depth in inches"},
             Tip{"Fvtextbox", "Base (unadjusted) Fv Value"},
             Tip{"NDSyearList", "National Design Specification Edition"},
             Tip{"DurListbox", "Duration of Load"},
             Tip{"dnTextbox", "Depth Remaining at Notch"},
             Tip{"eTextbox", "Notch Setback from support"},
             Tip{"tTextbox", "Wall or Support Breadth"},
             Tip{"rdTextbox", "Rafter depth (allow for seat cut)"},
             Tip{"rpTextbox", "Rafter Pitch"},
             Tip{"RPtoDegreeCmd", "Click to enter degrees. Click again to enter roof pitch."},
             Tip{"AnLabel", "Area at critical section: Breadth x Dn"},
             Tip{"MinSpanLabel", "Tapered notch may not extend into middle third of span."},
             Tip{"AngleLabel", "Actual angle of Roof Pitch."},
             Tip{"AdjFvLabel", "Fv adjusted by Cm, Ch, and Cd."},
             Tip{"CriticalfvLabel", "Calculated minimum fv allowed."},
             Tip{"RatioFvLabel", "Ratio shows Failure when > 100%"},
         })
        EXPECT_EQ(Ctl(tip.control).ToolTip(), tip.tip) << tip.control;
}

}  // namespace
}  // namespace kelvorin::testing
